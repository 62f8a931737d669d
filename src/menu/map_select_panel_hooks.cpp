/*
 * Turns named events of the panel's animation clips into menu actions. ReceiveAnimationEvent picks
 * the method by name. The flags set here steer other code: isSelectMap lets MenuController accept
 * a map, and isSetSelectLevelMap decides which scene follows the close.
 */
#include "menu/map_select_panel_hooks.h"

#include <exception>

#include "gameplay_ui/mission_line.h"
#include "menu/menu_canvas.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progress/game_data.h"

engine::Ref<MapSelectPanelHooks> MapSelectPanelHooks::instance;

namespace {

// The mission line is optional: a failure there never stops the panel's animation.
template <class F>
void OnMissionLine(F f) {
    try {
        if (MissionLine::instance) f(*MissionLine::instance);
    } catch (const std::exception&) {
    }
}

}  // namespace

void MapSelectPanelHooks::Start() {
    if (!instance) instance = this;
}

// The names must match the clips' events letter for letter, the odd "COntrol" included; an unknown
// name returns false and does nothing.
bool MapSelectPanelHooks::ReceiveAnimationEvent(const std::string& operation) {
    if (operation == "FinishAnimationSelectMap") FinishAnimationSelectMap();
    else if (operation == "ShowButtonCOntrol") ShowButtonControl();
    else if (operation == "OffPopup") OffPopup();
    else if (operation == "OnPopUp") OnPopUp();
    else if (operation == "WhenCloseLoadScenePlay") WhenCloseLoadScenePlay();
    else return false;
    return true;
}

void MapSelectPanelHooks::FinishAnimationSelectMap() {
    engine::Log::Info("aaaaa");
    isSelectMap = true;
    OnMissionLine([](MissionLine& line) { line.DisplayMissionLine(); });
}

void MapSelectPanelHooks::ShowButtonControl() {
    if (MenuCanvas::instance && MenuCanvas::instance->btnControl) MenuCanvas::instance->btnControl->SetActive(true);
}

void MapSelectPanelHooks::OffPopup() {
    OnMissionLine([](MissionLine& line) { line.OffMissionLine(); });
}

void MapSelectPanelHooks::OnPopUp() {
    // MenuController ignores input while this flag is set, so the menu takes presses again from
    // here on.
    GameData::isSetSelectLevelMap = false;
    OnMissionLine([](MissionLine& line) { line.OnMissionLine(); });
}

void MapSelectPanelHooks::WhenCloseLoadScenePlay() {
    // A change of difficulty leaves the flag set and reloads the menu with the new board; choosing
    // a map clears it and goes on to the match.
    engine::Engine::Get().scenes().LoadScene(GameData::isSetSelectLevelMap ? "Menu" : "SceneLoading");
}
