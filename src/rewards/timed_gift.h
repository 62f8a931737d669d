#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

class StoredDateTime;

namespace engine {
class GameObject;
}

// A gift that is ready some hours after it was last taken. A video takes hours off the wait; a
// device clock set back before the ready day hides the gift and warns once. Two days after the
// first play the next match's Gcoin is doubled once.
class TimedGift : public engine::Behaviour<TimedGift> {
public:
    struct Remaining {
        int hours = 0, minutes = 0, seconds = 0;
    };

    static engine::Ref<TimedGift> instance;

    int hourTarget = 8;
    int hourDecreaseVideo = 2;
    engine::Ref<engine::GameObject> readyMark;
    engine::Color colorWait = engine::Color::White();
    engine::Ref<engine::GameObject> clockWarning;
    std::string targetMomentName = "timeTarget123432";
    std::string remainMomentName = "timeRemain123332";
    int doublingAfterDays = 2;
    int doublingFactor = 2;
    int gcoinFactor = 1;  // the factor in force: 1 or doublingFactor
    std::string firstPlayMomentName = "str_idTimeSetEvent";
    int gcoinReward = 0;  // what taking the ready gift pays

    // What the player sees, kept here until the screen toolkit shows it.
    std::string countdownText;
    bool tappable = false;
    engine::Color tint = engine::Color::White();

    void Awake() override;
    void OnMouseDown() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void DisplayTextTimeRemain();
    Remaining GetTimeRemain();
    void DecreaseTimeWait();
    void NextTimeTarget(int hours);
    void SetTimeTarget(int hour, int day, int month, int year);
    void SetXGcoin(int x);
    void SetHack(int isHack);
    void OnOffObjHack(bool isOn);
    bool GetDisplayPopup() const;
    void SetDisplayPopup(int shown);

private:
    void SetDoubleXGcoin();
    void SetTappable(bool on, const engine::Color& color);
    bool Ready(const Remaining& r) const;
};
