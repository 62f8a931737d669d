#pragma once

// The difficulty of the map board; each has its own progress keys.
enum class Difficulty { normal = 0, hard = 1, veryHard = 2 };
