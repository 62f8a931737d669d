#include "app/match_bot.h"

#include "app/idle_bot.h"

std::unique_ptr<MatchBot> MakeBot(const std::string& name) {
    if (name == "idle") return std::make_unique<IdleBot>();
    return nullptr;
}
