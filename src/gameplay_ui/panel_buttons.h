#pragma once

#include <string>

// Object names of the pause and end-game panel buttons and the other world-space buttons.
struct PanelButtons {
    std::string nextMap = "Next Map";
    std::string back = "Back Map";
    std::string faceBook = "FaceBook";
    std::string shareFace = "ShareFace";
    std::string inviteFace = "InviteFace";
    std::string restartMission = "Restart Mission";
    std::string rate = "Rate Game";
    std::string ButtonShop_ = "Button_Shop";
    std::string getMoney = "Button_GetMoney";
    std::string moreGame = "More_Game";
    std::string soundNormal = "Button_SoundNormal";
    std::string showInfo = "Button_ShowInfor";
    std::string leaderBoard = "ButtonLeaderBoard";
};

// Names of the pause owners held by the heads-up buttons and the match.
struct PauseType {
    static inline const std::string buttonPause = "buttonPause";
    static inline const std::string buttonSetting = "buttonSetting";
    static inline const std::string endGame = "endGame";
};
