/*
 * Turns a bot's name, matched by exact case, into a new bot that the caller owns; only the monkey
 * takes the seed.
 */
#include "bots/match_bot.h"

#include "bots/idle_bot.h"
#include "bots/monkey_bot.h"
#include "bots/reference_bot.h"

std::unique_ptr<MatchBot> MakeBot(const std::string& name, std::uint32_t seed) {
    if (name == "monkey") return std::make_unique<MonkeyBot>(seed);
    if (name == "idle") return std::make_unique<IdleBot>();
    if (name == "reference") return std::make_unique<ReferenceBot>();
    return nullptr;
}
