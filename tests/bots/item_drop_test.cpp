/*
 * Plays map 4 once for each item kind, and once with an empty stock, to see ItemDrop place an item
 * through the running game. Each case sets up a new memory save, starts from the "Start" scene and
 * steps the drop after each frame until it stops waiting. The outcome, the problem text and the
 * stock left are then compared with the case.
 */
#include <gtest/gtest.h>

#include <string>

#include "bots/idle_bot.h"
#include "bots/item_drop.h"
#include "match/game_controller.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/inventory.h"
#include "scenes/content_dir.h"
#include "scenes/game_scenes.h"

namespace {

struct DropCase {
    int item;
    int stock;
    ItemDrop::State outcome;
    const char* problem;
};

// Map 4 from the start-up scene with a stock of one item, the first wave called and no other touch
// than the drop's.
TEST(ItemDrop, DropsEachItemThroughTheBarByTouchesOnceAnEnemyWalks) {
    const GameContent content = LoadGameContent(FindContentDir());
    const DropCase cases[] = {
        {1, 3, ItemDrop::State::dropped, ""}, {2, 3, ItemDrop::State::dropped, ""},
        {3, 3, ItemDrop::State::dropped, ""}, {4, 3, ItemDrop::State::dropped, ""},
        {5, 3, ItemDrop::State::dropped, ""}, {6, 3, ItemDrop::State::dropped, ""},
        {7, 3, ItemDrop::State::dropped, ""}, {8, 1, ItemDrop::State::dropped, ""},
        {2, 0, ItemDrop::State::failed, "the save has no item 2"},
    };
    for (const DropCase& c : cases) {
        // A new store for each case keeps one case's stock out of the next. It must be in place
        // before the settings below are written.
        engine::PlayerPrefs::Use(std::make_shared<engine::MemorySettingsStore>());
        GameData::xGcoin = 1;
        GameData::SetLevelMap(Difficulty::normal);
        engine::PlayerPrefs::SetInt("Map", 4);
        engine::PlayerPrefs::SetInt("item" + std::to_string(c.item), c.stock);
        engine::HeadlessRunner run;
        RegisterGameScenes(run.engine(), content);
        run.engine().scenes().LoadNow("Start");
        ItemDrop drop(c.item);
        std::string problem;
        ItemDrop::State state = ItemDrop::State::waiting;
        IdleBot bot;
        // At most 7200 frames. A drop still waiting by then fails the outcome check instead of
        // hanging the test.
        for (int frame = 0; frame < 60 * 120 && state == ItemDrop::State::waiting; ++frame) {
            // The bot is held back until the match's controller exists, since the run begins in
            // the start-up scene.
            if (GameController::instance) bot.BeforeFrame(run);
            run.RunFrame();
            state = drop.Step(run, problem);
        }
        EXPECT_EQ(state, c.outcome) << "item " << c.item << ": " << problem;
        // Tests only how the text begins; an empty expected text matches any problem.
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << "item " << c.item << ": " << problem;
        // Items count from 1 in the save and from 0 in the enum, so item 8 is button 7.
        const int left = Inventory::GetNumberItem(static_cast<ItemButtons>(c.item - 1));
        EXPECT_EQ(left, c.outcome == ItemDrop::State::dropped ? c.stock - 1 : c.stock) << "item " << c.item;
    }
    // The store is set for the whole process, so the last case's must not stay in use for later
    // tests.
    engine::PlayerPrefs::Use(nullptr);
}

}  // namespace
