/*
 * Plays whole matches of the game's content without a window, using the item bar through pointer
 * presses, drags and taps at pixels. Bar buttons are found through the camera of the HUD and drop
 * points through the map camera, so a drag begins in one view and ends in the other. Stocks, gifts
 * and the chosen map live in PlayerPrefs, here a store in memory, and survive a second Start
 * within a test. Stock is therefore added before Start, and checks follow a few frames after the
 * release.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameplay_ui/match_input.h"
#include "items/heavy_gun.h"
#include "items/item_button.h"
#include "items/item_uses.h"
#include "match/enemy.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/camera.h"
#include "platform/drawing_components.h"
#include "platform/headless/headless_runner.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"
#include "platform/ray_collider.h"
#include "progress/game_data.h"
#include "progress/inventory.h"
#include "scenes/content_dir.h"
#include "scenes/game_content.h"
#include "scenes/gameplay_scene.h"
#include "tutorial/tutorial.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A match of the game's own content on a fresh save in memory, with the item bar pressed and
// dragged from as a player does.
class ItemBar : public ::testing::Test {
protected:
    // The new store goes in first, so that no test sees stocks or gifts left by another. The scene
    // builder captures the fixture and reads content when a scene is loaded, so content has to be
    // filled before the first Start.
    void SetUp() override {
        store = std::make_shared<engine::MemorySettingsStore>();
        engine::PlayerPrefs::Use(store);
        GameData::xGcoin = 1;
        GameData::levelGcoin = 1;
        content = LoadGameContent(FindContentDir());
        run.engine().scenes().Register("GamePlay", [this](engine::Engine& e) { BuildGamePlayScene(e, content); });
    }
    // xGcoin is static and one test sets it to 2; without the reset that value would reach later
    // tests.
    void TearDown() override {
        GameData::xGcoin = 1;
        engine::PlayerPrefs::Use(nullptr);
    }
    // The map number is written before the load because the scene takes it from the prefs. Calling
    // this again in a test replays on the same save, as a restart does.
    void Start(int map) {
        engine::PlayerPrefs::SetInt("Map", map);
        run.engine().scenes().LoadNow("GamePlay");
        run.RunFrame();
        run.AdvanceSeconds(0.5);
    }
    MatchInput& buttons() { return *MatchInput::instance; }
    GameObject* Find(const std::string& name) { return run.engine().FindByName(name); }
    // Active or not (on map 1 most of them are hidden).
    ItemButton* Button(int n) { return Find("ItemBar")->Find("ButtonItem" + std::to_string(n))->GetComponent<ItemButton>(); }
    std::string Label(int n) { return Button(n)->textNumberItem->text; }
    engine::Camera& map() { return *engine::Camera::main()->gameObject()->Find("CameraZoomMove")->GetComponent<engine::Camera>(); }
    Vector3 OnHud(const GameObject& o) { return buttons().cameraButtonGun->WorldToScreenPoint(o.position()); }
    // A drag or press on an item starts from its button's place on screen, so the bar is opened
    // first and given 1.5 s to come out.
    void OpenBar() {
        run.Tap(OnHud(*Find("ButtonItemBar")));
        run.AdvanceSeconds(1.5);
    }
    // Presses item n's button, drags to the world point and lets go there.
    void DragItem(int n, const Vector3& to) {
        // The move is sent twice because the ghost appears under the finger a frame after the
        // press. The second one gives the ghost a frame at the target before the release.
        run.PointerDown(OnHud(*Button(n)->gameObject()));
        run.RunFrame();
        run.PointerMove(map().WorldToScreenPoint(to));
        run.RunFrame();
        run.PointerMove(map().WorldToScreenPoint(to));
        run.RunFrame();
        run.PointerUp(map().WorldToScreenPoint(to));
        run.RunFrames(2);
    }
    // For the items that act on release and need no place on the map.
    void PressAndRelease(int n) {
        run.Tap(OnHud(*Button(n)->gameObject()));
        run.RunFrames(2);
    }
    // The wave scheduler sits inside the loaded map copy, so its parent leads to that map's land.
    // The first piece is used, so the map must have at least one.
    Vector3 LandPoint() {
        GameObject* mapCopy = WaveScheduler::instance->gameObject()->parent();
        return mapCopy->Find("Land")->GetChild(0)->position();
    }
    // Walks the whole tree from the roots but counts an object only if its parents are active too.
    // The name must match in case as well: "Item7" is the placed gun and "item7Gun" its shot.
    int ActiveNamed(const std::string& name) {
        int n = 0;
        std::function<void(GameObject*)> walk = [&](GameObject* o) {
            n += o->name() == name && o->activeInHierarchy();
            for (GameObject* c : o->children()) walk(c);
        };
        for (GameObject* root : run.engine().Roots()) walk(root);
        return n;
    }

    // The runner is declared last and so destroyed first, while the content its scene builder
    // refers to still exists.
    std::shared_ptr<engine::MemorySettingsStore> store;
    GameContent content;
    engine::HeadlessRunner run;
};

TEST_F(ItemBar, OnMapOneOnlyTheFirstTwoItemsShowWithStocksOfTheirOwnThatAreNeverSaved) {
    Start(1);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(Button(n)->gameObject()->activeSelf(), n <= 2) << n;
    EXPECT_EQ(Label(1), "10");
    EXPECT_EQ(Label(2), "10");
    OpenBar();
    DragItem(1, {-1, 0});
    DragItem(2, {1, 0.5f});
    EXPECT_EQ(Label(1), "9");
    EXPECT_EQ(Label(2), "9");
    // The lesson counts from a stock of its own: the label goes from 10 to 9 while the saved
    // inventory stays at 0.
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item1), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("item1")) << "the lesson's stocks are not saved";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("item2"));
    EXPECT_EQ(ItemUses::spent[0], 1);
    EXPECT_EQ(ItemUses::spent[1], 1);
}

TEST_F(ItemBar, AMapGivesItsGiftOnceAndTheBonusMapGivesNone) {
    struct Case {
        int map;
        int item;
        int amount;
    };
    // Map, item and amount: map 2 gives two of item 1, map 18 a single item 7. The enum counts
    // from 0, so item 1 is value 0.
    const Case cases[] = {{2, 1, 2}, {3, 2, 2}, {5, 3, 2}, {8, 4, 2}, {12, 5, 2}, {15, 6, 2}, {18, 7, 1}, {21, 8, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        const auto item = static_cast<ItemButtons>(c.item - 1);
        Start(c.map);
        EXPECT_EQ(Inventory::GetNumberItem(item), c.amount);
        // Gift state 1 means given but not yet used; the first use moves it to 2 and hides the
        // marker.
        EXPECT_EQ(ItemButton::GetGift(item), 1);
        EXPECT_TRUE(Button(c.item)->objGiftItem->activeSelf()) << "the gift marker shows";
        Start(c.map);
        EXPECT_EQ(Inventory::GetNumberItem(item), c.amount) << "a replay of the map gives nothing more";
    }
    // Without the wipe, map 2's gift would count as already given and the bonus check would prove
    // nothing. An xGcoin of 2 is what makes the next start a bonus map.
    engine::PlayerPrefs::DeleteAll();
    GameData::xGcoin = 2;
    Start(2);
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item1), 0);
}

TEST_F(ItemBar, AUseTakesOneAndEndsTheGiftMarkerWhileACancelledDragTakesNothing) {
    Start(2);  // two mines as the map's gift
    EXPECT_EQ(Label(1), "2");
    EXPECT_EQ(Label(2), "+");
    OpenBar();
    const Vector3 from = Button(1)->objItem->position();
    // The offset is about 0.28 units long, under the half unit from which a drag counts.
    DragItem(1, from + Vector3{0.2f, 0.2f, 0});
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item1), 2) << "a drag of less than half a unit is cancelled";
    DragItem(1, {-1, 0.3f});
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item1), 1);
    EXPECT_EQ(Label(1), "1");
    EXPECT_EQ(ItemButton::GetGift(ItemButtons::item1), 2);
    EXPECT_FALSE(Button(1)->objGiftItem->activeSelf());
    EXPECT_EQ(ActiveNamed("Item1"), 1) << "the mine lies on the map";
    // Counted before the drag, as a ghost left behind would show up as one child more.
    const int before = buttons().objectGunParent->childCount();
    DragItem(2, {0, 0});
    EXPECT_EQ(buttons().objectGunParent->childCount(), before) << "no stock: nothing to drag";
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item2), 0) << "never below 0";
    Start(2);
    EXPECT_EQ(Label(1), "1") << "the stock is kept across a restart";
}

// Every item dragged from the bar, the cannon's gun ghost among them: a drag too short to count
// takes nothing, a drop where the item may go takes one unit.
TEST_F(ItemBar, EachDraggedItemIsPaidOnlyWhenItIsPlaced) {
    struct Case {
        int item;
        bool onLand;  // dropped on a piece of land, else on the open map
    };
    // Items 3 and 5 are missing because they are used by a press and not dropped; the sweeps' test
    // covers them.
    const Case cases[] = {{1, false}, {2, false}, {4, false}, {6, true}, {7, true}, {8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("item" + std::to_string(c.item));
        const auto item = static_cast<ItemButtons>(c.item - 1);
        // Map 6 is not one of the gift maps, so the unit added here is the whole stock and must be
        // 0 after the drop.
        Inventory::AddNumberItem(item, 1);
        Start(6);
        OpenBar();
        const Vector3 from = Button(c.item)->objItem->position();
        DragItem(c.item, from + Vector3{0.2f, 0.2f, 0});
        run.RunFrames(2);
        EXPECT_EQ(Inventory::GetNumberItem(item), 1) << "a cancelled drag costs nothing";
        DragItem(c.item, c.onLand ? LandPoint() : Vector3{-1, 0.3f, 0});
        run.RunFrames(2);
        EXPECT_EQ(Inventory::GetNumberItem(item), 0);
        EXPECT_EQ(ItemUses::spent[static_cast<std::size_t>(c.item - 1)], 1);
    }
}

TEST_F(ItemBar, TheSweepsGoAndArePaidForOnRelease) {
    Inventory::AddNumberItem(ItemButtons::item3, 3);
    Inventory::AddNumberItem(ItemButtons::item5, 1);
    Start(4);
    OpenBar();
    PressAndRelease(3);
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item3), 2);
    EXPECT_EQ(ActiveNamed("SlowAll"), 1);
    PressAndRelease(5);
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item5), 0);
    EXPECT_EQ(ActiveNamed("DesAllEnemy"), 1);
    // The first sweep is still crossing the map, so a count of 1 means that this press added none.
    PressAndRelease(5);
    EXPECT_EQ(Inventory::GetNumberItem(ItemButtons::item5), 0);
    EXPECT_EQ(ActiveNamed("DesAllEnemy"), 1) << "none without stock";
    run.AdvanceSeconds(3);
    EXPECT_EQ(ActiveNamed("SlowAll") + ActiveNamed("DesAllEnemy"), 0) << "both crossed the map and went";
}

TEST_F(ItemBar, TheFirstItem7GunPausesTheGameWhenLoadedAndATapFiresIt) {
    Inventory::AddNumberItem(ItemButtons::item7, 1);
    Start(6);
    OpenBar();
    DragItem(7, LandPoint());
    ASSERT_EQ(Inventory::GetNumberItem(ItemButtons::item7), 0);
    for (const auto& mark : WaveScheduler::instance->landPutGun) EXPECT_FALSE(mark->activeSelf()) << "the land marks go with the drag";
    GameObject* gun = Find("Item7");
    ASSERT_NE(gun, nullptr);
    const int frames = content.items.heavyGun.loadingFrames;
    // The loading count is used as seconds here, one for each frame of the animation. The gun must
    // still be loading half a second past it and be ready a second later.
    run.AdvanceSeconds(frames + 0.5);
    EXPECT_GT(run.engine().timeScale(), 0.0f) << "still loading";
    run.AdvanceSeconds(1);
    EXPECT_EQ(run.engine().timeScale(), 0.0f) << "loaded: the lesson pauses the game";
    EXPECT_EQ(buttons().typePauseOld.value_or(""), "PauseItem7");
    // Item7First records the lesson's progress: 1 when unset, 2 once the game has been paused, 3
    // after the tap that resumes it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Item7First", 1), 2);
    run.Tap(map().WorldToScreenPoint(gun->position()));
    run.RunFrames(2);
    EXPECT_GT(run.engine().timeScale(), 0.0f) << "the tap resumes";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Item7First", 1), 3);
    // Both waits come from the content, so a change of the shot's timing there needs no change
    // here. The first ends just after the key frame, the second after the shot is over.
    run.AdvanceSeconds(content.items.heavyGun.shotKeySeconds + 0.05);
    EXPECT_EQ(ActiveNamed("item7Gun"), 1) << "the shot shows at its key frame";
    run.AdvanceSeconds(content.items.heavyGun.shotSeconds);
    EXPECT_EQ(ActiveNamed("item7Gun"), 0);
    EXPECT_FALSE(gun->GetComponent<HeavyGun>()->isCheckLoadFinish) << "loading again";
}

TEST_F(ItemBar, TheAirStrikeSlotWorksFromMapOneAndPricesStayWhenSlotsOpen) {
    Start(1);
    GameObject* slot8 = Find("Button_BuyFireCreacker8");
    // The ray collider is what lets the slot be pressed, and a lock would be a child object, so
    // having no children means it is open.
    EXPECT_NE(slot8->GetComponent<engine::RayCollider>(), nullptr) << "open on the first map";
    EXPECT_EQ(slot8->childCount(), 0) << "no lock on it";
    // Without a gun the lessons would soon hold the game; this is about the slot alone.
    engine::Object::Destroy(Tutorial::instance->gameObject());
    // Starts the waves; the strike's charge is then full within the next 30.5 s.
    buttons().ButtonWave();
    run.AdvanceSeconds(30.5);
    ASSERT_TRUE(buttons().isFlight);
    // This slot is seen by cameraButtonGun1, not by the camera OnHud uses for the item buttons.
    const Vector3 slot = buttons().cameraButtonGun1->WorldToScreenPoint(slot8->position());
    run.PointerDown(slot);
    run.RunFrame();
    run.PointerMove(slot);  // the ghost starts under the finger the frame after the press
    run.RunFrame();
    run.PointerMove(map().WorldToScreenPoint({0, 0.5f, 0}));
    run.RunFrame();
    run.PointerUp(map().WorldToScreenPoint({0, 0.5f, 0}));
    run.RunFrames(2);
    EXPECT_FALSE(buttons().isFlight) << "the strike was called: the charge starts again";
    // Read two frames after the strike, so a charge that really began again can have reached 1
    // percent at most.
    EXPECT_LE(buttons().percentageFireFight, 1);
    EXPECT_EQ(ActiveNamed("PhaoMayBay"), 1);
    // A later map, where more slots are open: opening a slot must not empty its price label.
    Start(6);
    for (int k = 3; k <= 6; ++k) {
        GameObject* price = Find("Price" + std::to_string(k));
        ASSERT_NE(price, nullptr) << k;
        EXPECT_FALSE(price->GetComponent<engine::Text>()->text.empty()) << k;
    }
}

TEST_F(ItemBar, TheBombStockNeverGoesBelowZero) {
    Start(6);
    // Taking a bomb from an empty stock must leave 0, not -1.
    buttons().MinusBomb();
    EXPECT_EQ(buttons().numberBombs, 0);
}

}  // namespace
