#pragma once

#include <string>

// A hash of the match as it stands, over what a change of behaviour would move: the clock and frame,
// the number of live objects, cash, health and waves, every enemy on the field (position, heading,
// health, place on its path) and every gun in play (position, level, Hell Fire, upgrade). Sixteen hex
// digits; "0000000000000000" before any match scene exists. The same run gives the same hash on
// every build of the same sources.
std::string MatchStateHash();
