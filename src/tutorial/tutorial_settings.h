#pragma once

#include <array>

// What a designer tunes in the first-map tutorial: the waits before each hand step, the watchers'
// periods and the strength of the enemies that set lessons off. Seconds are real time for the hand
// steps and game time for the watchers.
struct TutorialTimings {
    float upgradeHand = 0.4f;
    float hellFireHand = 0.4f;
    float targetHand = 0.46f;
    float itemHand = 0.68f;
    float nextItemLesson = 2.68f;
    float addGunFirst = 9;
    float addGunEvery = 1;
    float itemWatchFirst = 1;
    float itemWatchEvery = 0.3f;
    float airStrikeWatchFirst = 1;
    float airStrikeWatchEvery = 0.5f;
};

struct TutorialThresholds {
    int addGunMinMoney = 120;
    float addGunRadius = 2;
    // Hit points three enemies need to ask for another gun, by the number of tutorial guns in play.
    std::array<float, 5> addGunHitPoints{0, 10, 68, 258, 300};
    float secondItemHitPoints = 68;
    float airStrikeHitPoints = 268;
};
