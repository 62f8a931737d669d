#pragma once

#include <functional>

// The buy bar's CallFly: starts the bomb-stock and air-strike timers when the first gun of a
// match comes into play. The buy bar installs its handler; with none installed nothing happens.
void CallFly();
void SetCallFly(std::function<void()> handler);
