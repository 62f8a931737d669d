#pragma once

#include <filesystem>

// The content/ folder the game reads: the one beside the executable when there is one (an
// installed game), else the source tree's (a build that runs from its build folder).
std::filesystem::path FindContentDir();
