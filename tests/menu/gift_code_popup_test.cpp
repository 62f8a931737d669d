/*
 * Works the menu's side features by touch: the gift code popup, the links to other pages, sharing
 * and the free coin video. The fixtures bring the menu up to the point where the wanted button or
 * popup is shown, and the tests then tap objects by name and let a few frames pass. Results are
 * read from the popup's components, the settings store and the recorded requests to the system
 * shell, which stand in for opening a browser or filling the clipboard.
 */
#include <gtest/gtest.h>

#include "bots/gift_code_player.h"
#include "menu/gift_code_popup.h"
#include "menu/menu_canvas.h"
#include "menu_fixture.h"
#include "platform/system_shell.h"
#include "platform/text_field.h"
#include "platform/ui_selection.h"
#include "services/ads.h"
#include "services/store_page.h"
#include "services/house_ad_panels.h"
#include "menu/free_video_button.h"
#include "platform/house_ads.h"
#include "rewards/free_video.h"

namespace {

class GiftCodeMenu : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The recorded requests are shared by the whole process; without clearing them, pages
        // opened by an earlier test would count here.
        engine::ClearRecordedShellRequests();
    }
    MenuRun& Open() {
        MenuRun& menu = Start();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used
        // in a function that returns a reference.
        EXPECT_TRUE(menu.RunToMenu());
        OpenGiftCodePopup(menu);
        return menu;
    }
    // Found by name only while it is shown.
    static engine::GameObject* Popup() { return MenuCanvas::instance->giftCodePopup.get(); }
    static GiftCodePopup& View() { return *Popup()->GetComponent<GiftCodePopup>(); }
    // The named object must exist, as the lookup result is dereferenced at once. A failed ASSERT
    // leaves only this helper, not the calling test. The two frames let the tap take effect.
    static void TapOn(MenuRun& menu, const char* name) {
        ASSERT_TRUE(menu.Tap(*menu.engine().FindByName(name))) << name;
        menu.run().RunFrames(2);
    }
};

TEST_F(GiftCodeMenu, ACodeTypedIntoThePopupPaysOnceThroughTheMenusCoinDisplay) {
    MenuRun& menu = Open();
    EXPECT_FALSE(View().btnConfirm->interactable) << "nothing typed yet";
    // Confirming an empty field gives the same result as a wrong code and keeps the popup open.
    EXPECT_EQ(ConfirmGiftCode(menu), GiftCodes::Result::unknown);
    EXPECT_TRUE(Popup()->activeSelf());
    TypeGiftCode(menu, "ROADGUARD");
    // The label shows the caret after the typed text while the field has focus; input->text() is
    // the content without it.
    EXPECT_EQ(View().input->label->text, "ROADGUARD|");
    EXPECT_TRUE(View().btnConfirm->interactable);
    EXPECT_EQ(ConfirmGiftCode(menu), GiftCodes::Result::paid);
    // The popup is hidden only after its closing animation, so the whole closing time has to pass
    // first.
    menu.run().AdvanceSeconds(PopupBase::kCloseSeconds);
    EXPECT_FALSE(Popup()->activeSelf()) << "the popup closes on a paid code";
    EXPECT_EQ(Get("Coin", 0), 500);
    EXPECT_EQ(MenuCanvas::instance->txtCoin->text, "500");
    EXPECT_EQ(View().input->text(), "") << "the field is cleared";

    TapOn(menu, "btnGiftCode");
    TypeGiftCode(menu, "ROADGUARD");
    // A code pays once per save: the second attempt is refused with a message and the coins stay
    // at 500.
    EXPECT_EQ(ConfirmGiftCode(menu), GiftCodes::Result::used);
    EXPECT_TRUE(View().txtGift->gameObject()->activeSelf());
    EXPECT_EQ(View().txtGift->text, "Invalid gift code!");
    EXPECT_EQ(Get("Coin", 0), 500);
}

TEST_F(GiftCodeMenu, TheCloseButtonHidesThePopupAndGetCodeOpensTheCodePage) {
    MenuRun& menu = Open();
    TapOn(menu, "btnGetCode");
    EXPECT_EQ(engine::RecordedShellRequests().openedUrls, (std::vector<std::string>{"https://roadguard.invalid/giftcodes"}));
    TapOn(menu, "btnClose");
    EXPECT_LT(View().content->localScale().x, 1) << "shrinking away";
    menu.run().AdvanceSeconds(PopupBase::kCloseSeconds);
    EXPECT_FALSE(Popup()->activeSelf());
    // A closed popup must also give up the keyboard focus.
    EXPECT_EQ(engine::TextField::Focused(), nullptr);
}

TEST_F(GiftCodeMenu, ThePopupGrowsInRealTimeAndHoldsTheMenuBackWhileOpen) {
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    ASSERT_TRUE(menu.RunUntil([&] { return menu.engine().FindByName("btnGiftCode")->activeInHierarchy(); }, 120));
    // At time scale 0 an animation driven by game time would stand still, so reaching full size
    // shows that real time drives it.
    engine::Time::SetTimeScale(0);
    TapOn(menu, "btnGiftCode");
    EXPECT_LT(View().content->localScale().x, 1);
    menu.run().AdvanceSeconds(GiftCodePopup::kOpenSeconds);
    EXPECT_FLOAT_EQ(View().content->localScale().x, 1) << "grown at time scale 0 too";
    // The time scale is engine-wide, so it goes back to 1 before the rest of the test.
    engine::Time::SetTimeScale(1);
    menu.run().Tap({60, 240, 0});
    menu.run().RunFrames(2);
    const engine::GameObject* selected = engine::UiSelection::current();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->name(), "btnGiftCodeBack") << "a press beside the body is the popup's, which holds the menu back";
}

}  // namespace

namespace {

TEST_F(GiftCodeMenu, MoreGamesOpensTheMakersPageAndShareCopiesTheLinkAndSaysSo) {
    MenuRun& menu = Start();
    ASSERT_TRUE(menu.OpenMapSelect());
    ASSERT_TRUE(menu.RunUntil([&] { return menu.engine().FindByName("btnShare")->activeInHierarchy(); }, 120));
    TapOn(menu, "btnMoreGames");
    TapOn(menu, "btnShare");
    EXPECT_EQ(engine::RecordedShellRequests().openedUrls,
              (std::vector<std::string>{"https://play.google.com/store/apps/developer?id=Roadguard"}));
    EXPECT_EQ(engine::RecordedShellRequests().copiedTexts, (std::vector<std::string>{StoreDetailsPage()}));
    EXPECT_TRUE(MissionLine::instance->objBackGroundTextInternet->activeSelf());
    EXPECT_EQ(MissionLine::instance->textInternet->text, Ads::kSharedNotice);
}

}  // namespace

namespace {

class FreeVideoMenu : public GiftCodeMenu {
protected:
    void TearDown() override {
        // The run ends before its ad networks are taken away.
        GiftCodeMenu::TearDown();
        engine::UseAdsNetworks(nullptr);
    }
    MenuRun& OpenWithAds() {
        // The networks are set before the run starts. The button being visible is not enough, so
        // the helper also waits until a reward video is available.
        engine::UseAdsNetworks(engine::HouseAdsThatAlwaysFill());
        MenuRun& menu = Start();
        EXPECT_TRUE(menu.OpenMapSelect());
        EXPECT_TRUE(menu.RunUntil([&] { return menu.engine().FindByName("btnFreeVideo")->activeInHierarchy(); }, 120));
        EXPECT_TRUE(menu.RunUntil([] { return Ads::instance->IsRewardVideoAvailable(); }, 60));
        return menu;
    }
    // Hides the base fixture's Button(int), so a map button needs the qualified name in this
    // fixture.
    static FreeVideoButton& Button() { return *engine::Engine::Get().FindByName("FreeVideo")->GetComponent<FreeVideoButton>(); }
};

TEST_F(FreeVideoMenu, AWatchedFreeVideoPaysTwoHundredAndStartsTheStoredHour) {
    MenuRun& menu = OpenWithAds();
    EXPECT_EQ(Button().txtCountVideo->text, "FREE COIN");
    EXPECT_TRUE(Button().btnVideo->interactable);
    TapOn(menu, "btnFreeVideo");
    TapOn(menu, "btnNo");
    EXPECT_FALSE(Button().popup->activeSelf()) << "no closes the question";
    TapOn(menu, "btnFreeVideo");
    TapOn(menu, "btnYes");
    // Goes just past the end of the video, so that closing it counts as having watched it.
    menu.run().AdvanceSeconds(engine::HouseAds::kVideoSeconds + 0.1);
    auto* panels = Ads::instance->gameObject()->GetComponent<HouseAdPanels>();
    ASSERT_TRUE(menu.Tap(*panels->videoClose->gameObject()));
    menu.run().AdvanceSeconds(0.5);
    EXPECT_EQ(Get("Coin", 0), 200);
    // The stored value is still the full 3600 seconds, while the label, about half a second into
    // the hour, already reads 00:59:59.
    EXPECT_EQ(Get(FreeVideo::kWaitKey, 0), 3600) << "stored the moment the hour starts";
    EXPECT_FALSE(Button().btnVideo->interactable);
    EXPECT_EQ(Button().txtCountVideo->text, "00:59:59");
}

TEST_F(FreeVideoMenu, AFreeVideoClosedEarlyPaysNothing) {
    MenuRun& menu = OpenWithAds();
    TapOn(menu, "btnFreeVideo");
    TapOn(menu, "btnYes");
    // Two seconds is before the end of the video, so closing it now must give no coins and must
    // not start the waiting hour.
    menu.run().AdvanceSeconds(2);
    auto* panels = Ads::instance->gameObject()->GetComponent<HouseAdPanels>();
    ASSERT_TRUE(menu.Tap(*panels->videoClose->gameObject()));
    menu.run().AdvanceSeconds(1);
    EXPECT_EQ(Get("Coin", 0), 0);
    EXPECT_TRUE(Button().btnVideo->interactable);
}

}  // namespace

namespace {

TEST_F(GiftCodeMenu, ADragOnThePopupLeavesTheBoardWhereItIs) {
    MenuRun& menu = Open();
    const engine::GameObject* board = menu.engine().FindByName("SelectMap");
    const float before = board->position().x;
    // Leftwards, where a drag of the board itself would carry it three units along.
    menu.run().PointerDown({400, 240, 0});
    for (float x = 360; x >= 100; x -= 40) menu.run().PointerMove({x, 240, 0});
    menu.run().PointerUp({100, 240, 0});
    // The press, seven moves and the release are nine events; the remaining frames would show a
    // board that starts gliding late.
    menu.run().RunFrames(30);
    EXPECT_NEAR(board->position().x, before, 0.05f);
}

}  // namespace
