#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

// The mission line and the map-unlock rule. The rule and the mission record are
// class-wide: they only read and write the progress store. The line and the internet notice are
// texts on strips; the object lives across scenes.
class MissionLine : public engine::Behaviour<MissionLine> {
public:
    engine::Ref<engine::Text> textMission;
    engine::Ref<engine::GameObject> objBackGroundText;
    engine::Ref<engine::Text> textInternet;
    engine::Ref<engine::GameObject> objBackGroundTextInternet;
    engine::Color colorMission{1, 1, 1, 1};
    std::vector<engine::Color> colorsWin;
    std::vector<engine::Color> colorsFail;
    bool isFlick = false;

    static engine::Ref<MissionLine> instance;
    static constexpr int youWin = 0;
    static constexpr int youLose = -1;
    static constexpr int mapNotMax = -2;
    static constexpr int nothingRecorded = -10;
    static inline bool isStartGame = true;

    // Cumulative stars needed to open the map after map M, at index M - 1.
    static constexpr std::array<int, 44> missionStar = {
        0,   8,   11,  14,  18,  21,  25,  28,  32,  36,  40,  44,  48,  50,  54,  58,  62,  66,  68,  73,  78,  83,
        86,  93,  100, 110, 120, 130, 140, 148, 155, 160, 165, 170, 175, 180, 185, 190, 195, 200, 205, 210, 215, 220};

    void Awake() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    // Shows the mission line for the current situation.
    void DisplayMissionLine();
    void OnMissionLine();
    void OffMissionLine();
    // Blinks a goal line (a press on nothing in the menu).
    void FlickerTextMission();
    void DisplayInternetNotice();
    // The notice strip with a text of the caller's, fading as the internet notice does.
    void DisplayNotice(const std::string& text);

    static void SetStarMission(int numberStar);
    static int GetStarMission();
    static void SetMapWon(int m);
    static int GetMapWon();
    // Stars still missing before the map after the highest open one opens.
    static int numberStartNeed();
    // After a won regular map whose stars are already stored.
    static void SetAddMap(int mapIndex);
    static void CheckStar();
    // The last map a progress rule may open: the bonus map is not on the board.
    static int LastRegularMap();

private:
    void SetColorText(const engine::Color& c);
    void SetText(const std::string& text);
    void DisplayStartGame();
    void MissionStar();
    void MissionWinMapMax();
    void RandomColor(const std::vector<engine::Color>& colors);
    engine::Routine FlickText();
    engine::Routine FadeInternet();

    engine::RoutineHandle flickRoutine_;
    engine::RoutineHandle fadeRoutine_;
};
