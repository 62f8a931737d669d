#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/headless/headless_runner.h"
#include "platform/math.h"

class Enemy;

// How the reference bot spends items: mines, bombs and the time bomb on the most crowded point of
// the road, the air strikes on the thickest group, a sweep when the field is full, the item guns
// on free land, and taps on the item-7 gun and the item-8 pedestal when they are ready. Every action
// is a touch on the item bar, the buy bar or the map; the bar is slid open only for an item about to
// be used, as open it covers the guns beneath it.
class ItemUser {
public:
    static constexpr float kGroupRadius = 1.0f;
    static constexpr int kSmallGroup = 3;
    static constexpr int kThickGroup = 5;
    static constexpr int kFullField = 10;
    static constexpr int kPauseBetweenUses = 9;  // decisions; the bot makes one every 10 frames

    // Queues at most one action; true when it did. `drag` is the bot's drag.
    template <class Drag>
    bool Act(engine::HeadlessRunner& run, Drag drag) {
        if (cooldown_ > 0) --cooldown_;
        if (TapReadyItemGun(run)) return true;
        if (cooldown_ > 0) return false;
        Drop drop = Choose();
        if (!drop.from) return false;
        if (drop.tapOnly) {
            run.Tap(*drop.from);
        } else {
            drag(run, *drop.from, drop.to);
        }
        cooldown_ = kPauseBetweenUses;
        return true;
    }

    // The first loaded item cannon holds the game until its menu's Hell Fire is pressed: taps the
    // cannon, then that button. False when that lesson is not running.
    bool AnswerCannonLesson(engine::HeadlessRunner& run);

    // Slides the item bar away when it is open, so the guns under it take taps again; true when
    // it tapped.
    bool CloseBar(engine::HeadlessRunner& run);

    // Taps an item-7 gun that has loaded or an item-8 pedestal that is ready; false when none is.
    static bool TapReadyItemGun(engine::HeadlessRunner& run);
    // A point of land, inside the view, where an item gun may stand.
    static std::optional<engine::Vector3> FreeLand();
    // The screen point of a point of the map.
    static std::optional<engine::Vector3> OnMap(const engine::Vector3& world);
    // An enemy on the field that items can still reach.
    static bool Walking(const Enemy& e);
    // The item bar's toggle while the bar is open (barOpen) or hidden (not); none otherwise.
    static engine::GameObject* BarToggle(bool barOpen);

private:
    struct Drop {
        std::optional<engine::Vector3> from;  // screen
        engine::Vector3 to;                   // screen
        bool tapOnly = false;
    };
    struct Group {
        engine::Vector3 centre;
        int size = 0;
    };

    Drop Choose();
    std::optional<Drop> UseOf(int item, const Group& group, int onField);
    std::optional<Drop> FromItemBar(int item, Drop use);
    std::optional<Drop> FromBuyBar(const Group& group);
    bool OpenBar(Drop& drop);
    static Group ThickestGroup(int& onField);

    int cooldown_ = 0;
    int barWait_ = 0;
    // One of each item gun (items 6..8) a match: the land is for the bought guns too.
    std::array<bool, 3> itemGunPlaced_{};
};
