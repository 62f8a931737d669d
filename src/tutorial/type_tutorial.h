#pragma once

// The step reports the first-map tutorial understands.
enum class TypeTutorial : int {
    ChoseFirecracker = 0,
    Update = 1,
    Updated = 2,
    Hellfire = 3,
    Hellfired = 4,
    Chosetarget = 5,
    Chosetargeted = 6,
    ChoseOnItem = 7,
    ChoseOnItemed = 8,
    ChoseItem1ed = 9,
    ChoseItem2ed = 10,
};
