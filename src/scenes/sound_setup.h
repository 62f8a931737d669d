#pragma once

#include "platform/engine.h"

// The sound service with its channels and clips: a ring of one-shot channels, the four loops of
// the beam guns, the music channel and its tracks, and the clips the guns copy at their start.
void BuildSoundManager(engine::Engine& e);
