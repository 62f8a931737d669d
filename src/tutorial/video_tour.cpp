/*
 * Turns the taps on a match's pause panel and shop into moves of one number, `state`, and acts on
 * the state reached. SetStateVideo collects answers from Ads and MatchInput, NextState picks the
 * new state from its arguments alone, and Enter stores it before it pays, hides the hint or starts
 * a video. Two paths come back into this chain: AddMoney sends a screenVideo event from inside
 * Enter, and the video's callback runs AddGcoin, which puts `state` back to 7 itself. A new state
 * needs a case in NextState, or the next event leads to kInvalidState.
 */
#include "tutorial/video_tour.h"

#include "gameplay_ui/match_input.h"
#include "match/game_controller.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "progress/inventory.h"
#include "services/ads.h"

engine::Ref<VideoTour> VideoTour::instance;

namespace {

using E = VideoTourEvent;

// The states where the pause panel or the shop waits for a tap; "else" keeps them.
int FromPausePanel(int state, E type) {
    // State 3 is the same panel as 1 without the money video, so clickGetMoney changes nothing
    // there. Closing keeps the difference: 1 goes back to 7, 3 to 8.
    switch (state) {
        case 1:
            if (type == E::clickOnShop) return 9;
            if (type == E::clickGetMoney) return 2;
            if (type == E::clickOffSetting) return 7;
            return 1;
        case 3:
            if (type == E::clickOnShop) return 4;
            if (type == E::clickOffSetting) return 8;
            return 3;
        default:
            return state;
    }
}

int FromShop(int state, E type) {
    // The states come in pairs, items page then Gcoin page, one pair for each way in: 4 and 5 from
    // panel state 3, 9 and 10 from panel state 1, 11 and 12 straight from clickShopNow. Closing
    // leads to 8, 1 or 7 accordingly. With a video ready and the money video unused, 7 goes by
    // clickOnSetting to 1, clickOnShop to 9, clickShopGcoin to 10 and clickGetGcoin to 6.
    switch (state) {
        case 4:
            if (type == E::clickShopGcoin) return 5;
            if (type == E::clickOffShop) return 8;
            return 4;
        case 5:
            if (type == E::clickGetGcoin) return 6;
            if (type == E::clickOffShop) return 8;
            if (type == E::clickShopItem) return 4;
            return 5;
        case 9:
            if (type == E::clickShopGcoin) return 10;
            if (type == E::clickOffShop) return 1;
            return 9;
        case 10:
            if (type == E::clickGetGcoin) return 6;
            if (type == E::clickOffShop) return 1;
            if (type == E::clickShopItem) return 9;
            return 10;
        case 11:
            if (type == E::clickOffShop) return 7;
            if (type == E::clickShopGcoin) return 12;
            return 11;
        case 12:
            if (type == E::clickOffShop) return 7;
            if (type == E::clickGetGcoin) return 6;
            if (type == E::clickShopItem) return 11;
            return 12;
        default:
            return state;
    }
}

// Rules tried in order; a rule whose service cannot be asked leaves the state as it is.
int FromIdle(E type, const VideoTourAnswers& a) {
    if (type == E::clickOnSetting) {
        if (!a.videoReady) return 7;
        if (*a.videoReady) return a.moneyVideoUsed ? 3 : 1;
        if (!a.loggedIn) return 7;
        return *a.loggedIn ? 7 : 13;
    }
    if (type == E::clickShopNow) {
        if (!a.videoReady) return 7;
        return *a.videoReady ? 11 : 7;
    }
    return 7;
}

int FromAfterMoney(E type, const VideoTourAnswers& a) {
    // The panel opens from 8 as state 3, not 1, so this path does not offer the money video again.
    if (type != E::clickOnSetting && type != E::clickShopNow) return 8;
    if (!a.videoReady || !*a.videoReady) return 8;
    return type == E::clickOnSetting ? 3 : 11;
}

}  // namespace

int VideoTour::NextState(int state, VideoTourEvent type, const VideoTourAnswers& answers) {
    switch (state) {
        case 1:
        case 3:
            return FromPausePanel(state, type);
        case 2:
            return 8;
        case 6:
            return 7;
        case 7:
            return FromIdle(type, answers);
        case 8:
            return FromAfterMoney(type, answers);
        case 13:
            // The || binds before the ?:, so either the button or a known login leads to 7; an
            // empty login answer counts as not logged in.
            return type == E::clickButtonFace || answers.loggedIn.value_or(false) ? 7 : 13;
        case 4:
        case 5:
        case 9:
        case 10:
        case 11:
        case 12:
            return FromShop(state, type);
        default:
            return kInvalidState;
    }
}

void VideoTour::Awake() {
    if (!instance) instance = this;
}

void VideoTour::RemapRefs(const engine::ObjectMap& map) { map.Remap(btnChildGetGcoin); }

void VideoTour::SetStateVideo(VideoTourEvent type) {
    // Shown first even when the match has ended; Enter hides it again for the Gcoin pages 5, 10
    // and 12.
    ShowHint(true);
    if (GameController::isEndGame) return;
    VideoTourAnswers answers;
    if (Ads::instance) answers.videoReady = Ads::instance->IsRewardVideoAvailable();
    answers.moneyVideoUsed = MatchInput::instance && MatchInput::instance->isBuyOnce;
    // No social client is built into this game yet: asking it fails, which keeps the state.
    Enter(NextState(state, type, answers));
}

void VideoTour::Enter(int newState) {
    // Stored before the switch because AddMoney calls SetStateVideo again: the nested event must
    // find 2 here to move on to 8.
    state = newState;
    switch (state) {
        case 2:
            AddMoney();
            break;
        case 5:
        case 10:
        case 12:
            ShowHint(false);
            break;
        case 6:
            ShowHint(true);
            WatchForGcoin();
            break;
        default:
            break;
    }
}

void VideoTour::WatchForGcoin() {
    if (!Ads::instance) return;
    engine::Ref<VideoTour> self(this);
    Ads::instance->ShowRewardedVideo([self](bool rewarded) {
        // Without a reward `state` stays 6, and the next event, whatever it is, only brings it
        // back to 7.
        if (self && rewarded) self->AddGcoin();
    });
}

void VideoTour::AddMoney() {
    GameController* game = GameController::instance.get();
    if (!game) return;
    // Read before the payment, since the counting display needs both the old and the new amount.
    const int before = game->GetMoney();
    game->AddMoney(Inventory::moneyWhenSceneVideo, false);
    game->StartCoroutine(game->DisplayMoneyToMoney(game->GetMoney(), before, kCountStep));
    SetStateVideo(VideoTourEvent::screenVideo);
}

void VideoTour::AddGcoin() {
    engine::Log::Info("Add Coin");
    const int before = Inventory::GetCoin();
    Inventory::AddCoin(Inventory::gcoinWhenSceneVideo);
    ShowHint(true);
    if (GameController* game = GameController::instance.get())
        game->StartCoroutine(game->DisplayGCoinToCoin(Inventory::GetCoin(), before, kCountStep, true));
    state = kStartState;
}

void VideoTour::SetOffTutoGetGcoin() { ShowHint(true); }

void VideoTour::ShowHint(bool shown) {
    if (btnChildGetGcoin) btnChildGetGcoin->SetActive(shown);
}
