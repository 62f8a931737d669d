#pragma once

#include <optional>
#include <vector>

#include "bots/item_user.h"
#include "bots/match_bot.h"
#include "bots/tutorial_follower.h"
#include "bots/video_offer_taker.h"
#include "platform/math.h"

class Gun;

// A steady player: buys guns for the map's gun places in a fixed order of kinds as the cash
// allows, upgrades the cheapest gun it can afford once every place is taken, and fires Hell Fire
// while enemies are on the field. Every action is a touch: drags from the buy bar, taps on guns
// and on the buttons of the gun menu; a gun hidden under the open item bar is reached by sliding the
// bar away first. It also spends items as ItemUser says and takes the video
// offers as VideoOfferTaker says. On the first map it follows the tutorial's hand whenever the
// hand shows, and keeps its Hell Fire, items and strikes until the lessons are over.
class ReferenceBot : public MatchBot {
public:
    void BeforeFrame(engine::HeadlessRunner& run) override;

private:
    enum class Step { Idle, MenuOpening };

    bool CloseShop(engine::HeadlessRunner& run);
    bool BuyNextGun(engine::HeadlessRunner& run, int cash);
    bool UpgradeOrFire(engine::HeadlessRunner& run, int cash);
    void Drag(engine::HeadlessRunner& run, const engine::Vector3& from, const engine::Vector3& to);
    void PressMenuButton(engine::HeadlessRunner& run);
    bool CloseMenuLeftOpen(engine::HeadlessRunner& run);
    std::vector<Gun*> GunsInPlay() const;

    Step step_ = Step::Idle;
    int waitFrames_ = 0;
    std::size_t placesUsed_ = 0;
    std::optional<engine::Vector3> menuTarget_;  // the gun whose menu is opening
    const char* menuButton_ = nullptr;
    int menuWait_ = 0;
    ItemUser items_;
    VideoOfferTaker videos_;
    TutorialFollower tutorial_;
};
