#pragma once

#include "bots/match_session.h"
#include "platform/engine.h"

// Whether the match on screen has been won or lost (its end-game panel is up).
bool MatchDecided();

// What a match adds up to as it is played, headless or in the window: the kills its scene announces
// and the result read off the match on screen. It must outlive the match scene, whose dispatcher
// calls it.
class MatchTally {
public:
    // After every frame: listens for kills once the match scene is up, and notes when the match is decided.
    void AfterFrame();
    bool decided() const { return decided_; }
    // The result as it stands ("timeout" while undecided; once decided, the match as it ended, even
    // after its scene has gone and another has counted items anew) with the engine's frames and game time and the state hash; the Gcoin
    // figures and wallMs are the caller's.
    MatchResult Read(const engine::Engine& engine) const;

private:
    // The figures of the match on screen.
    MatchResult ReadGame() const;

    bool listening_ = false;
    bool decided_ = false;
    MatchResult ended_;  // the figures when the match was decided
    int kills_ = 0;
};
