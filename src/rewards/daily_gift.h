#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "platform/ui_button.h"
#include "rewards/popup_base.h"
#include "rewards/reward_content.h"

class DailyGiftCard;

// The player's record of one calendar day.
struct ClaimedDay {
    int Claimed = 0;
};

// The daily gift: a calendar of rewards, one claim per calendar date in day order, run through
// once. Any date other than the last claim's (earlier or later) is a new day; a missed date simply
// waits. The records live in the settings store as a JSON list; a stored text that cannot be read
// is set aside and the calendar goes on from the day index and date, which are kept apart.
class DailyGift : public engine::Behaviour<DailyGift, PopupBase> {
public:
    static constexpr const char* DailyRewardFile = "DailyRewardInfor";
    static constexpr const char* RejectedFile = "DailyRewardInforRejected";

    DailyCalendar dailyData;
    engine::Ref<engine::GameObject> gridDailyUI;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::SpriteHandle> iconItem;  // by reward kind
    std::array<engine::SpriteHandle, 2> iconBG;  // 0: days reached, 1: days ahead
    std::vector<ClaimedDay> Days;
    engine::Ref<engine::GameObject> dot;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    // At menu start, even while the popup is hidden: the claim button and the dot.
    void Register() { CheckClaim(); }
    void CheckClaim();
    // Moves to the next day when due; whether a claim is possible now.
    bool CheckCurDay();
    void OnClickClaim();
    void OnClickClose() { Hide(); }

    static int CurIndex();
    static void SetCurIndex(int index);
    static std::string CurDay();
    static void SetCurDay(const std::string& day);

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void LoadDataDay();
    void LoadData();
    void SetData();
    void AdvanceWhenDue();
    void Redraw(bool afterClaim);
    bool CurrentClaimed() const;
    DailyGiftCard* Card(std::size_t i) const;
};
