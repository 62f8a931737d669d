#pragma once

#include <optional>
#include <string>

#include "platform/headless/headless_runner.h"
#include "platform/math.h"

// One item of the item bar used by touches, as a player uses it: once an enemy walks the field the
// bar is opened with its toggle, then the item's button is dragged to the road a little ahead of the
// oldest enemy in view (mines, bombs, the air strike), to a free gun place (the item cannon) or to
// free land (the item guns), or tapped (the sweeps). The drop has happened when the stock went down;
// from then on a dropped item gun is tapped whenever it is ready, as a player fires it.
class ItemDrop {
public:
    enum class State { waiting, dropped, failed };

    explicit ItemDrop(int item) : item_(item) {}

    // One step, after a frame; on failure `problem` says why. Once dropped, it stays dropped.
    State Step(engine::HeadlessRunner& run, std::string& problem);

private:
    std::optional<engine::Vector3> Target() const;
    State Queue(engine::HeadlessRunner& run, std::string& problem);
    void FireWhenReady(engine::HeadlessRunner& run);

    int item_;
    int waitFrames_ = 0;
    std::optional<int> stockBefore_;  // once the touches are queued
    bool dropped_ = false;
};
