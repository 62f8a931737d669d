#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bots/invariant_checker.h"
#include "bots/match_session.h"
#include "bots/reference_bot.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "match/game_controller.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "progress/inventory.h"
#include "scenes/content_dir.h"
#include "scenes/game_scenes.h"
#include "shop/shop_controller.h"

namespace {

// A fresh memory save whose stored map is `map` on normal, and the game run from the start-up scene.
struct MatchFromStart {
    explicit MatchFromStart(int map) {
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        GameData::xGcoin = 1;
        GameData::SetLevelMap(Difficulty::normal);
        engine::PlayerPrefs::SetInt("Map", map);
        content = LoadGameContent(FindContentDir());
        RegisterGameScenes(run.engine(), content);
        run.engine().scenes().LoadNow("Start");
    }
    GameContent content;
    engine::HeadlessRunner run;
};

// Map 1 from the start-up scene, played only through the bot's touches.
TEST(ReferenceBotOnMap1, BuysPlacesAndUpgradesGunsByTouchAndWinsWithStars) {
    MatchFromStart match(1);
    engine::HeadlessRunner& run = match.run;
    ReferenceBot bot;
    int mostGuns = 0, highestLevel = 0;
    const bool decided = run.RunUntil(
        [&] {
            if (GameController::instance) bot.BeforeFrame(run);
            if (MatchInput::instance && MatchInput::instance->objectGunParent) {
                int guns = 0;
                for (auto* child : MatchInput::instance->objectGunParent->children())
                    if (auto* gun = child->GetComponent<Gun>(); gun && child->activeSelf()) {
                        ++guns;
                        highestLevel = std::max(highestLevel, gun->levelIndex);
                        EXPECT_EQ(child->name().rfind("FireCreacker", 0), 0u);
                    }
                mostGuns = std::max(mostGuns, guns);
            }
            return GameController::isEndGame && GameController::instance->youLose->activeSelf();
        },
        60 * 60 * 10);
    ASSERT_TRUE(decided);
    EXPECT_GT(GameController::instance->health, 0) << "won";
    EXPECT_GE(mostGuns, 3) << "guns were dragged from the buy bar onto the land";
    EXPECT_GE(highestLevel, 1) << "and upgraded through their menu";
    EXPECT_GE(GameState::GetStar(1), 3);
    EXPECT_GT(Inventory::GetCoin(), 0) << "Gcoin paid and stored";
    EXPECT_GT(GameController::instance->GetMoneyTotal(), 0) << "kills paid cash";
}

// A tap that opens the shop in the frame the last enemy falls leaves the match paused before its end
// panel; the bot closes the shop as a player would, and the win panel comes.
TEST(ReferenceBotAtTheWin, ClosesAShopOpenedAsTheLastEnemyFellAndReachesTheEndPanel) {
    MatchFromStart match(2);
    engine::HeadlessRunner& run = match.run;
    ASSERT_TRUE(run.RunUntil([] { return GameController::instance && ShopController::instance; }, 600));
    run.RunFrames(30);  // the shop has settled in its closed place
    ShopController::instance->OnOffShop(true);
    GameController::instance->YouWin();
    ReferenceBot bot;
    const bool panel = run.RunUntil(
        [&] {
            bot.BeforeFrame(run);
            return GameController::instance->youLose->activeSelf();
        },
        60 * 30);
    EXPECT_TRUE(panel) << "the end panel came";
    EXPECT_FALSE(ShopController::isShopOn);
}

// With three of each item saved, the bot spends all eight kinds on map 4 and the match keeps its rules,
// the item stocks' among them.
TEST(ReferenceBotWithItems, SpendsEachOfTheEightItemsWithinTheRules) {
    MatchOptions options;
    options.map = 4;
    options.contentDir = FindContentDir();
    options.maxSeconds = 900;
    options.store = std::vector<engine::PrefEntry>{};
    for (int n = 1; n <= 8; ++n) options.store->push_back({"item" + std::to_string(n), 3});
    ReferenceBot bot;
    InvariantChecker checker;
    MatchObserver* observers[] = {&checker};
    const MatchResult r = PlayMatch(options, bot, observers);
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.result, "win");
    for (int n = 1; n <= 8; ++n) {
        EXPECT_GE(r.itemsUsed[static_cast<std::size_t>(n - 1)], 1) << "item" << n;
        EXPECT_LE(r.itemsUsed[static_cast<std::size_t>(n - 1)], 3) << "item" << n << ": no more than the stock";
    }
}

// Counts the guns on the land and those at their top level, as the match last showed them.
class GunLevels final : public MatchObserver {
public:
    std::optional<std::string> AfterFrame() override {
        const MatchInput* buttons = MatchInput::instance.get();
        if (!buttons || !buttons->objectGunParent || GameController::isEndGame) return std::nullopt;
        guns = topLevel = 0;
        for (auto* child : buttons->objectGunParent->children())
            if (auto* gun = child->GetComponent<Gun>(); gun && child->activeSelf()) {
                ++guns;
                topLevel += gun->levelIndex == 4 ? 1 : 0;
            }
        return std::nullopt;
    }
    int guns = 0, topLevel = 0;
};

// Map 34 gives cash enough to take every gun to its top level. An item in stock that finds no use
// there (no free land for an item gun) must not leave the item bar open over the guns, where the
// bot's taps meant for a gun pressed an empty item's button and opened the shop instead.
TEST(ReferenceBotWithItems, AnItemWithNoUseLeavesEveryGunWithinReach) {
    for (const char* item : {"item6", "item7"}) {
        MatchOptions options;
        options.map = 34;
        options.contentDir = FindContentDir();
        options.store = std::vector<engine::PrefEntry>{{item, 1}};
        ReferenceBot bot;
        GunLevels levels;
        MatchObserver* observers[] = {&levels};
        const MatchResult r = PlayMatch(options, bot, observers);
        EXPECT_EQ(r.result, "win") << item;
        EXPECT_EQ(levels.guns, 12) << item;
        EXPECT_EQ(levels.topLevel, levels.guns) << item << ": every gun upgraded to the top";
    }
}

// The cash offer comes before the first wave; the bot takes it and what it pays is the ads' answer.
TEST(ReferenceBotWithVideos, TakesTheCashOfferAndIsPaidOnlyForAWatchedVideo) {
    const std::pair<engine::AdsAnswer, int> cases[] = {
        {engine::AdsAnswer::fill, 300}, {engine::AdsAnswer::cancel, 0}, {engine::AdsAnswer::nofill, 0}};
    for (const auto& [answer, paid] : cases) {
        MatchOptions options;
        options.map = 1;
        options.contentDir = FindContentDir();
        options.maxSeconds = 8;  // real seconds: the video runs 5, the first wave comes later
        options.ads = answer;
        options.store = std::vector<engine::PrefEntry>{};
        ReferenceBot bot;
        InvariantChecker checker;
        MatchObserver* observers[] = {&checker};
        const MatchResult r = PlayMatch(options, bot, observers);
        EXPECT_EQ(r.failure, "");
        EXPECT_EQ(r.result, "timeout") << "the match went on after the offer";
        EXPECT_EQ(r.moneyTotal, paid) << static_cast<int>(answer);
    }
}

}  // namespace
