#pragma once

#include "platform/headless/headless_runner.h"

// How the reference bot takes the match's rewarded-video offers: it taps the health or cash
// button once it is offered, then "WATCH VIDEO" on the question. What the video pays is the ads'
// answer; a cash question still up after an unpaid video is answered "NO, THANKS", and an offer
// that did not pay is left alone for the rest of the match.
class VideoOfferTaker {
public:
    // Queues at most one tap; true when it did (or a video is running).
    bool Act(engine::HeadlessRunner& run);

private:
    bool moneyAsked_ = false;
    bool afterVideo_ = false;
};
