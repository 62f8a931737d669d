/*
 * Runs a cycle of loading, waiting for a tap, firing and resetting, whose state is sprLoadIndex
 * and isCheckLoadFinish. A repeating call steps through the frames and cancels itself; the tap
 * starts the firing animation, and FinishGun, called from outside, restarts the cycle after a
 * delay. The first-use hint keeps its stage in player prefs: 1 not shown, 2 showing, 3 done.
 */
#include "items/heavy_gun.h"

#include "gameplay_ui/match_input.h"
#include "platform/engine.h"
#include "platform/player_prefs.h"

namespace {

constexpr const char* kFirstKey = "Item7First";

// Pausing and resuming are the same call with the same owner, so OnHand and OffHand must stay
// paired.
void TogglePause(const std::string& owner) {
    if (MatchInput::instance) MatchInput::instance->PauseGame(owner);
}

}  // namespace

void HeavyGun::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(objHandTutorial);
    map.Remap(srLoadObj);
    map.Remap(animatorThis);
}

void HeavyGun::Start() { LoadRepeating(); }

void HeavyGun::LoadRepeating() { InvokeRepeating(&HeavyGun::ChangeSpriteLoad, kLoadFrameSeconds, kLoadFrameSeconds); }

void HeavyGun::CancelLoad() { CancelInvoke(&HeavyGun::ChangeSpriteLoad); }

// One loading frame a second; a second after the last one the gun is ready.
void HeavyGun::ChangeSpriteLoad() {
    if (sprLoadIndex < static_cast<int>(sprLoad.size())) {
        if (srLoadObj) {
            srLoadObj->gameObject()->SetActive(true);
            srLoadObj->sprite = sprLoad[static_cast<std::size_t>(sprLoadIndex)];
        }
        isCheckLoadFinish = false;
        ++sprLoadIndex;
        return;
    }
    CancelLoad();
    if (srLoadObj) srLoadObj->gameObject()->SetActive(false);
    isCheckLoadFinish = true;
    OnHand();
}

void HeavyGun::OnHand() {
    // If time is already stopped the hint is put off: the key stays 1 and the next finished load
    // tries again.
    if (engine::PlayerPrefs::GetInt(kFirstKey, 1) != 1 || engine::Time::timeScale() <= 0) return;
    if (objHandTutorial) objHandTutorial->SetActive(true);
    TogglePause(pauseItem7);
    engine::PlayerPrefs::SetInt(kFirstKey, 2);
}

void HeavyGun::OffHand() {
    if (engine::PlayerPrefs::GetInt(kFirstKey, 1) != 2) return;
    if (objHandTutorial) objHandTutorial->SetActive(false);
    TogglePause(pauseItem7);
    engine::PlayerPrefs::SetInt(kFirstKey, 3);
}

void HeavyGun::OnMouseDown() {
    if (!isCheckLoadFinish) return;
    OffHand();
    // Cleared at once, so further taps do nothing until the next load is complete.
    isCheckLoadFinish = false;
    if (animatorThis) animatorThis->SetBool("isFire", true);
}

void HeavyGun::FinishGun() {
    if (animatorThis) animatorThis->SetBool("isFire", false);
    Invoke(&HeavyGun::Reset, kResetSeconds);
}

void HeavyGun::Reset() {
    // The index must be back at 0 before loading restarts, or the first call would report the gun
    // ready.
    sprLoadIndex = 0;
    isCheckLoadFinish = false;
    LoadRepeating();
}
