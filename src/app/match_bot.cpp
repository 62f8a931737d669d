/*
 * Turns a bot's name into a new MatchBot; only the monkey takes the seed, and an unknown name
 * gives null.
 */
#include "app/match_bot.h"

#include "app/idle_bot.h"
#include "app/monkey_bot.h"
#include "app/reference_bot.h"

std::unique_ptr<MatchBot> MakeBot(const std::string& name, std::uint32_t seed) {
    if (name == "monkey") return std::make_unique<MonkeyBot>(seed);
    if (name == "idle") return std::make_unique<IdleBot>();
    if (name == "reference") return std::make_unique<ReferenceBot>();
    return nullptr;
}
