#pragma once

#include "platform/engine.h"
#include "scenes/tutorial_content.h"

class MatchInput;

// The first map's tutorial over a built match scene (gun menu, item bar and buy bar in place): its
// hand, the places the hand points at, the check points, and the tap on empty ground that opens the
// item bar. The hand is drawn by the camera of the region it points into; a place on the map seen
// from another region sits at the same offset from that region's centre.
void BuildTutorial(engine::Engine& e, const TutorialContent& content, MatchInput& buttons, engine::GameObject* mapCamera);
