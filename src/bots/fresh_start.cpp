/*
 * Puts the static values of the match, gun, menu, shop and reward classes back to fixed starting
 * values by plain assignment.
 */
#include "bots/fresh_start.h"

#include "gameplay_ui/match_input.h"
#include "gameplay_ui/mission_line.h"
#include "guns/gun.h"
#include "guns/minigun.h"
#include "guns/placement_ghost.h"
#include "match/game_controller.h"
#include "menu/map_board.h"
#include "menu/menu_controller.h"
#include "progress/game_data.h"
#include "rewards/health_video.h"
#include "shop/shop_controller.h"

// Only the statics listed here are reset. Another one that play changes would carry over into the
// next start, so it needs a line here with the value a new process gives it.
void ResetRunWideValues() {
    GameData::isBonus = true;
    GameData::xGcoin = 1;
    GameData::levelGcoin = 1;
    GameData::isSetSelectLevelMap = false;
    GameData::indexChooseGun = 1;
    MissionLine::isStartGame = true;
    Minigun::clickIndex = 0;
    Minigun::isStopParametersTutorialStatic = false;
    Minigun::isCancelInvokeWeakest = false;
    Gun::gunIndexStatic = 0;
    Gun::numberGunCurrent = 0;
    PlacementGhost::placedGunCount = 0;
    MenuController::isBackFromGamePlay = false;
    MapBoard::mapTargetOld = -1;
    GameController::isEndGame = false;
    GameController::numberGuns = 0;
    MatchInput::isClickWave = false;
    HealthVideo::numberWatchVideoToAddHealth = 2;
    ShopController::isShopOn = false;
}
