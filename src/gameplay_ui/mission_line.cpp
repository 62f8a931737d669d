/*
 * Turns a finished map into progress: SetAddMap records the win, CheckStar compares the collected
 * stars with the threshold, and the outcome is left in the settings for GetStarMission. A positive
 * outcome is the number of stars still missing; zero and the negative values are codes. Win and
 * outcome are kept separately for each levelGcoin value.
 */
#include "gameplay_ui/mission_line.h"

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/single_instance.h"
#include "progress/game_data.h"
#include "progress/game_state.h"

engine::Ref<MissionLine> MissionLine::instance;

namespace {

// Level 1 uses the bare key; level 2 turns "Wined" into "Wined_2".
std::string DifficultyKey(const std::string& base) {
    return GameData::levelGcoin == 1 ? base : base + "_" + std::to_string(GameData::levelGcoin);
}

}  // namespace

void MissionLine::Awake() { engine::KeepSingleInstance(this, instance); }

void MissionLine::DisplayMissionLine() {}

void MissionLine::SetStarMission(int numberStar) { engine::PlayerPrefs::SetInt(DifficultyKey("starMission"), numberStar); }

int MissionLine::GetStarMission() { return engine::PlayerPrefs::GetInt(DifficultyKey("starMission"), nothingRecorded); }

void MissionLine::SetMapWon(int m) { engine::PlayerPrefs::SetInt(DifficultyKey("Wined"), m); }

int MissionLine::GetMapWon() { return engine::PlayerPrefs::GetInt(DifficultyKey("Wined"), 0); }

int MissionLine::LastRegularMap() { return GameData::GetBonusMapIndex() - 1; }

// With map 3 the highest open and 9 stars on maps 1 to 3, the need is 11 - 9 = 2; surplus stars
// make it negative.
int MissionLine::numberStartNeed() {
    const int mapMax = std::clamp(GameState::GetMapMax(), 1, static_cast<int>(missionStar.size()));
    int stars = 0;
    for (int m = 1; m <= mapMax; ++m) stars += GameState::GetStar(m);
    return missionStar[static_cast<std::size_t>(mapMax - 1)] - stars;
}

void MissionLine::SetAddMap(int mapIndex) {
    const int mapMax = GameState::GetMapMax();
    if (mapIndex == mapMax) {
        SetMapWon(mapMax);
        CheckStar();
        return;
    }
    // A replay of a lower map can unlock only once the highest open map has been won.
    if (GetMapWon() != mapMax) {
        SetStarMission(mapNotMax);
        return;
    }
    CheckStar();
}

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
    GameState::SetMapMax(mapMax + 1);
    engine::Log::Info("SubmitScore");
    GameState::SetUserScore(mapMax + 1);
    SetStarMission(youWin);
}
