#pragma once

#include <array>

#include "platform/component.h"
#include "platform/object_ref.h"

// The mission line and the map-unlock rule. The rule and the mission record are
// class-wide: they only read and write the progress store.
class MissionLine : public engine::Behaviour<MissionLine> {
public:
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

    // Shows the mission line for the current situation; the line itself comes with the menu.
    void DisplayMissionLine();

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
};
