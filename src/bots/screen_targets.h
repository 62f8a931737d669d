#pragma once

#include <optional>

#include "platform/headless/headless_runner.h"
#include "platform/ui_button.h"

// Where things of the match are on the screen, for bots that press them.

// The pixel at which the object is drawn by the camera that renders its region, if one does.
std::optional<engine::Vector3> ScreenPointOf(const engine::GameObject& object);
// The object a tap at this pixel reaches, as the engine hands taps out (top camera first); none on
// bare ground.
engine::GameObject* TapTarget(const engine::Vector3& screenPixels);
// A pixel of the screen's middle band that no camera's ray reaches an object at: a tap there lands on
// bare ground. None when every probed pixel is taken.
std::optional<engine::Vector3> BareGroundPoint();
// Queues a tap on a heads-up button; false when the button is not on screen.
bool TapHudButton(engine::HeadlessRunner& run, const engine::Button& button);
