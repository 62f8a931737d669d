/*
 * Keeps the player's standing between matches and turns it into one line of advice on the menu.
 * SetAddMap takes the number of a map, and CheckStar either opens the next map or records how many
 * stars are missing; the records live in PlayerPrefs under a key for each difficulty.
 * DisplayMissionLine later reads the record, picks text and colour, and sets the target map. A
 * separate notice text is shown, held and faded by its own coroutine.
 */
#include "gameplay_ui/mission_line.h"

#include <algorithm>
#include <string>

#include "gameplay_ui/coroutine_util.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/player_prefs.h"
#include "platform/single_instance.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "services/game_services.h"
#include "services/social_network.h"

engine::Ref<MissionLine> MissionLine::instance;

namespace {

// Each difficulty has its own record: level 1 uses the bare name, level 3 turns "starMission" into
// "starMission_3".
std::string DifficultyKey(const std::string& base) {
    return GameData::levelGcoin == 1 ? base : base + "_" + std::to_string(GameData::levelGcoin);
}

}  // namespace

namespace {

constexpr const char* kWinLines[] = {
    "Perfect! Welcome to the next map.",
    "Great! You have passed this map ",
    "You have completed the task very well.",
    "Congratulations! you have complete the task at map ",
    "Excellent! Welcome to the map ",
    "To achieve 5 stars at next map to be a big challenge.",
    "The real difficulties is waiting for you ahead.",
    "You've got a very good strategy.",
    "Congratulations! you have unlocked map ",
    "Wonderful! You have passed map ",
    "Fantastic! You have completed the task.",
};

constexpr const char* kLossTips[] = {
    "Upgrate the field guns as soon as possible.",
    "Please use all the field guns.",
    "Use \u201chellfire\u201d reasonably.",
    "Have a better strategy!",
    "Please observe the terrain carefully before playing.",
    "Note: Upgrate the field guns.",
    "Put the field guns into the most favorable position.",
    "Do not give up!",
    "\u201cGet money\u201d to get more the field guns.",
    "\u201cGet coin\u201d to get more items.",
    "Select \u201cTarget type\u201d to elevate tatics.",
    "Focus on the feature of the field guns.",
    "Please use items.",
    "Try to change strategy.",
    "Do not forget time bombs in emergency situation.",
    "Do not forget helicopter in emergency situation.",
    "To win is not easy.",
    "Requires a better strategy to win.",
};

constexpr float kFlickSeconds = 0.05f;
constexpr float kInternetHoldSeconds = 2.468f;
constexpr float kInternetFadeStep = 0.02f;

// Win lines 2, 4 and 10 name the map just passed, 5 and 9 the map just opened.
std::string WinLine(int r, int mapMax) {
    std::string line = kWinLines[r - 1];
    if (r == 2 || r == 4 || r == 10) line += std::to_string(mapMax - 1);
    if (r == 5 || r == 9) line += std::to_string(mapMax);
    return line;
}

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void ShowText(const engine::Ref<engine::Text>& t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

void SetAlpha(engine::GameObject* o, float alpha) {
    if (!o) return;
    if (auto* image = o->GetComponent<engine::Image>()) image->color.a = alpha;
    if (auto* text = o->GetComponent<engine::Text>()) text->color.a = alpha;
}

}  // namespace

void MissionLine::Awake() { engine::KeepSingleInstance(this, instance); }

void MissionLine::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(textMission);
    map.Remap(objBackGroundText);
    map.Remap(textInternet);
    map.Remap(objBackGroundTextInternet);
}

void MissionLine::SetColorText(const engine::Color& c) {
    if (objBackGroundText)
        if (auto* image = objBackGroundText->GetComponent<engine::Image>()) image->color = c;
    if (textMission) textMission->color = c;
}

void MissionLine::SetText(const std::string& text) {
    if (textMission) textMission->text = text;
}

void MissionLine::RandomColor(const std::vector<engine::Color>& colors) {
    if (colors.empty()) return;
    SetColorText(colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))]);
}

void MissionLine::OnMissionLine() {
    Show(objBackGroundText, true);
    ShowText(textMission, true);
    // With more than one map open the caller chooses the text; with only the first, this tutorial
    // line is the starting text.
    if (GameState::GetMapMax() > 1) return;
    SetColorText(colorMission);
    SetText("Please select map 1 for play tutorial.");
}

void MissionLine::OffMissionLine() {
    Show(objBackGroundText, false);
    ShowText(textMission, false);
}

// The first call after a start takes the start-up branch in whatever scene it runs; later calls
// show the line in the menu and hide it elsewhere. isFlick is cleared first, so only messages that
// set it again will flicker.
void MissionLine::DisplayMissionLine() {
    isFlick = false;
    if (isStartGame) {
        DisplayStartGame();
        isStartGame = false;
        return;
    }
    if (engine::Engine::Get().scenes().activeSceneName() != "Menu") {
        OffMissionLine();
        return;
    }
    OnMissionLine();
    const int s = GetStarMission();
    const int mapMax = GameState::GetMapMax();
    // A positive record is the number of missing stars written by CheckStar, so the named states
    // must not be positive or they would be read as a count.
    if (s > 0) {
        MissionStar();
    } else if (s == youWin) {
        RandomColor(colorsWin);
        // The upper bound of Range is exclusive, so 1 to 11 match the eleven win lines; below, 1
        // to 18 match the eighteen tips.
        SetText(WinLine(engine::Random::Range(1, 12), mapMax));
        GameState::SetMapTarget(mapMax);
    } else if (s == youLose) {
        RandomColor(colorsFail);
        SetText(kLossTips[engine::Random::Range(1, 19) - 1]);
    } else if (s == mapNotMax) {
        SetColorText(colorMission);
        if (numberStartNeed() <= 0)
            MissionWinMapMax();
        else
            MissionStar();
    }
}

void MissionLine::DisplayStartGame() {
    const int mapMax = GameState::GetMapMax();
    if (mapMax < 2) {
        OffMissionLine();
        return;
    }
    Show(objBackGroundText, true);
    ShowText(textMission, true);
    if (numberStartNeed() > 0) {
        MissionStar();
    } else if (GetMapWon() != mapMax) {
        MissionWinMapMax();
    } else {
        RandomColor(colorsWin);
        SetText("Congratulations you have unlocked map " + std::to_string(mapMax));
        GameState::SetMapTarget(mapMax);
    }
}

// Finds the lowest open map with fewer than five stars and makes it the target. With four maps
// open and stars 5, 3, 5, 0 that is map 2. With 5, 5, 5, 0 it is map 4, which has no star yet, so
// the text asks for a win instead. If every open map has five stars, text and target stay as they
// were.
void MissionLine::MissionStar() {
    isFlick = true;
    SetColorText(colorMission);
    const int mapMax = GameState::GetMapMax();
    int k = 1;
    while (k <= mapMax && GameState::GetStar(k) >= 5) ++k;
    if (k > mapMax) return;
    GameState::SetMapTarget(k);
    SetText("You need to win 5 stars map " + std::to_string(k));
    if (k == mapMax && GameState::GetStar(k) == 0) MissionWinMapMax();
}

void MissionLine::MissionWinMapMax() {
    isFlick = true;
    SetColorText(colorMission);
    const int mapMax = GameState::GetMapMax();
    SetText("You need to win map " + std::to_string(mapMax) + " to unlock map " + std::to_string(mapMax + 1));
    GameState::SetMapTarget(mapMax);
}

void MissionLine::FlickerTextMission() {
    if (!isFlick || !gameObject()->activeInHierarchy()) return;
    // Stopping the running flicker first keeps two coroutines from switching the same text against
    // each other.
    StopCoroutine(flickRoutine_);
    flickRoutine_ = StartCoroutine(FlickText());
}

engine::Routine MissionLine::FlickText() {
    engine::Ref<engine::Text> text = textMission;
    // A flicker stopped halfway may have left the text hidden, so each run starts by showing it.
    // Three pairs of 0.05 s waits then take about 0.3 s and end with the text visible.
    ShowText(text, true);
    for (int i = 0; i < 3; ++i) {
        co_await engine::WaitForSeconds{kFlickSeconds};
        ShowText(text, false);
        co_await engine::WaitForSeconds{kFlickSeconds};
        ShowText(text, true);
    }
}

void MissionLine::DisplayInternetNotice() { DisplayNotice("You need to connect internet."); }

void MissionLine::DisplayNotice(const std::string& text) {
    if (!textInternet || !objBackGroundTextInternet) return;
    textInternet->gameObject()->SetActive(false);
    textInternet->gameObject()->SetActive(true);
    textInternet->color.a = 1;
    textInternet->text = text;
    if (auto* image = objBackGroundTextInternet->GetComponent<engine::Image>()) image->color = engine::Color::Black();
    objBackGroundTextInternet->SetActive(true);
    // Without this, the fade of an earlier notice would go on and dim the new one before its hold
    // time is over.
    StopCoroutine(fadeRoutine_);
    // On an inactive object no fade is started, and the notice stays up until a later call.
    if (gameObject()->activeInHierarchy()) fadeRoutine_ = StartCoroutine(FadeInternet());
}

// Holds the notice in real time, then takes 0.02 off the alpha per frame: about 50 frames from 1
// to 0, so the length of the fade depends on the frame rate. The references are tested again after
// each wait, as the objects may have gone.
engine::Routine MissionLine::FadeInternet() {
    co_await CoroutineUtil::WaitForRealSeconds(kInternetHoldSeconds);
    while (textInternet && objBackGroundTextInternet && textInternet->color.a > 0) {
        const float alpha = std::max(0.0f, textInternet->color.a - kInternetFadeStep);
        SetAlpha(textInternet->gameObject(), alpha);
        SetAlpha(objBackGroundTextInternet.get(), alpha);
        co_await engine::WaitForFrame{};
    }
    ShowText(textInternet, false);
    Show(objBackGroundTextInternet, false);
}

void MissionLine::SetStarMission(int numberStar) { engine::PlayerPrefs::SetInt(DifficultyKey("starMission"), numberStar); }

int MissionLine::GetStarMission() { return engine::PlayerPrefs::GetInt(DifficultyKey("starMission"), nothingRecorded); }

void MissionLine::SetMapWon(int m) { engine::PlayerPrefs::SetInt(DifficultyKey("Wined"), m); }

int MissionLine::GetMapWon() { return engine::PlayerPrefs::GetInt(DifficultyKey("Wined"), 0); }

int MissionLine::LastRegularMap() { return GameData::GetBonusMapIndex() - 1; }

// Stars still missing for the step after the highest open map; zero or less means enough. If the
// entry for that map is 12 and the maps so far hold 5 and 4 stars, the result is 3.
int MissionLine::numberStartNeed() {
    // The clamp keeps the index inside missionStar, which must have at least one entry for the
    // bounds to be valid.
    const int mapMax = std::clamp(GameState::GetMapMax(), 1, static_cast<int>(missionStar.size()));
    int stars = 0;
    for (int m = 1; m <= mapMax; ++m) stars += GameState::GetStar(m);
    return missionStar[static_cast<std::size_t>(mapMax - 1)] - stars;
}

// The highest open map is marked as won and the stars are checked. For an older map the stars
// matter only if the highest one is already won, since its new stars may then be the missing ones;
// otherwise the record says that the highest map comes first.
void MissionLine::SetAddMap(int mapIndex) {
    const int mapMax = GameState::GetMapMax();
    if (mapIndex == mapMax) {
        SetMapWon(mapMax);
        CheckStar();
        return;
    }
    if (GetMapWon() != mapMax) {
        SetStarMission(mapNotMax);
        return;
    }
    CheckStar();
}

// Opens at most one map per call. A shortage is stored as its positive count, which
// DisplayMissionLine recognises by its sign.
void MissionLine::CheckStar() {
    const int need = numberStartNeed();
    if (need > 0) {
        SetStarMission(need);
        return;
    }
    const int mapMax = GameState::GetMapMax();
    if (mapMax >= LastRegularMap()) {
        // Every regular map is open: nothing to unlock and nothing to announce.
        SetStarMission(nothingRecorded);
        return;
    }
    // The new maximum is stored before youWin is recorded, because the win text and the next
    // target are both built from it.
    GameState::SetMapMax(mapMax + 1);
    engine::Log::Info("SubmitScore");
    // Has to come before the submissions, as GetUserScore is read back for the one below.
    GameState::SetUserScore(mapMax + 1);
    if (SocialNetwork::instance) SocialNetwork::instance->SubmitScore();
    if (GameServices::instance) GameServices::instance->SubmitScore(0, GameState::GetUserScore());
    SetStarMission(youWin);
}
