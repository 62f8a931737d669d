#pragma once

// The step reports the first-map tutorial understands.
enum class TutorialStep : int {
    ChooseGun = 0,
    Update = 1,
    Updated = 2,
    Hellfire = 3,
    Hellfired = 4,
    ChooseTarget = 5,
    TargetChosen = 6,
    ChooseItem = 7,
    ItemChosen = 8,
    Item1Chosen = 9,
    Item2Chosen = 10,
};
