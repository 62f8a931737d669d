#pragma once

#include <string>

#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"

class AchievementsPanel;
class DailyGift;
class DailyQuestsPopup;
class SettingsPopup;

// The menu's overlay canvas: the Gcoin balance and the group of buttons that open the shop and the
// reward popups (only those whose popup exists are built). Every Gcoin a menu popup grants goes
// through SaveCoin.
class MenuCanvas : public engine::Behaviour<MenuCanvas> {
public:
    static engine::Ref<MenuCanvas> instance;
    engine::Ref<DailyGift> dailyGiftUI;
    engine::Ref<SettingsPopup> UISetting;
    engine::Ref<DailyQuestsPopup> UIQuest;
    engine::Ref<AchievementsPanel> UIAchievement;
    engine::Ref<engine::GameObject> btnControl;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::GameObject> giftCodePopup;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void OnClickDailyGift();
    void OnClickDailyQuest();
    void OnClickAchievement();
    void OnClickSetting();
    void OnClickRate();
    // A developer hook, on no button: erases every key of the settings store.
    static void DeleteAll();

    void SaveCoin(int coin, bool sound);
    // A redeemed gift code's reward text: pieces split by "-", each a kind and an amount split by "+".
    void OnGiftCodeDone(const std::string& reward);
};
