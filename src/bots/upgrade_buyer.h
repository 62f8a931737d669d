#pragma once

#include <memory>

#include "bots/match_bot.h"

// Before a match's first move, spends Gcoin on permanent gun levels through the upgrade panel, by
// touches: the pause button opens the panel, a kind's row chooses it, the buy button buys a level, the
// close button gives the game back. It buys the cheapest level it can pay among the kinds its player
// uses, again and again, then hands every frame to the player.
class UpgradeBuyer final : public MatchBot {
public:
    explicit UpgradeBuyer(std::unique_ptr<MatchBot> player);

    void BeforeFrame(engine::HeadlessRunner& run) override;

private:
    enum class Step { Settle, Opening, Choosing, Buying, Closing, Playing };

    void Open(engine::HeadlessRunner& run);
    void Choose(engine::HeadlessRunner& run);
    void Buy(engine::HeadlessRunner& run);
    bool TapPanel(engine::HeadlessRunner& run, const std::string& path);

    std::unique_ptr<MatchBot> player_;
    Step step_ = Step::Settle;
    int waitFrames_ = 0;
    int patience_ = 0;
    int kind_ = 0;
};

// The Gcoin price of the cheapest permanent level still to buy among the kinds the bots build; 0 once
// every level is bought.
int NextUpgradePrice();
