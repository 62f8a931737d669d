/*
 * Fires one shell per click, then reloads by counting a percentage up to 100. Update shows the
 * fire sign while the cannon is loaded and has a live target, and the first such moment also
 * starts a paused lesson. WhenClickFireItem6 launches the shell and clears isFired6;
 * DisplayPercent then runs as a repeating call until Fired sets the flag again and moves to the
 * next shell. So isFired6 means loaded, and cartrigdeIndex names the launched shell until the
 * reload ends.
 */
#include "items/item_cannon.h"

#include "gameplay_ui/coroutine_util.h"
#include "gameplay_ui/match_input.h"
#include "guns/shell.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "platform/player_prefs.h"

namespace {

constexpr const char* kLessonKey = "FirstItem6";
constexpr const char* kPause = "PauseItem6";
constexpr float kLessonTimeScale = 0.5f;
constexpr float kPausedTimeScale = 0.1f;

bool Live(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

void TogglePause() {
    if (MatchInput::instance) MatchInput::instance->PauseGame(kPause);
}

}  // namespace

void ItemCannon::RemapRefs(const engine::ObjectMap& map) {
    Gun::RemapRefs(map);
    map.Remap(objFired);
    map.Remap(texFired);
    for (auto& s : shells) map.Remap(s);
    map.Remap(objHandItem6);
}

void ItemCannon::Update() {
    ChooseFeature();
    CommonGunUpdate();
    FireStraight1();
    FiredItem6(percent);
}

void ItemCannon::FireStraight1() {
    if (!Live(targetToFire.get()) || !isFire) {
        if (objFired) objFired->SetActive(false);
        return;
    }
    if (!isFired6) return;
    if (objFired) objFired->SetActive(true);
    // The lesson can start only until its key is saved, and not while time already runs below half
    // speed, as during a pause.
    if (engine::PlayerPrefs::GetInt(kLessonKey, 0) != 0 || engine::Time::timeScale() < kLessonTimeScale) return;
    GameController* game = GameController::instance.get();
    if (!game || game->isTutorialItem6) return;
    StopParameterUpdateTutorial();
    if (objHandItem6) objHandItem6->SetActive(true);
    TogglePause();
    game->isTutorialItem6 = true;
}

void ItemCannon::ChooseItem6() {
    if (isChooseItem6) return;
    isChooseItem6 = true;
    StartCoroutine(SetPosTutorialItem6());
}

engine::Routine ItemCannon::SetPosTutorialItem6() {
    // Waits in real time because the lesson's pause slows game time: at a scale of 0.1, 0.48
    // scaled seconds would last 4.8 real ones.
    co_await CoroutineUtil::WaitForRealSeconds(kHandWaitSeconds);
    if (!objHandItem6 || !objHandItem6->activeSelf() || engine::Time::timeScale() > kPausedTimeScale) co_return;
    for (engine::GameObject* root : engine::Engine::Get().Roots())
        if (engine::GameObject* at = root->name() == "posHellfire" ? root : root->Find("posHellfire")) {
            objHandItem6->SetPosition(at->position());
            co_return;
        }
}

void ItemCannon::WhenClickFireItem6() {
    if (!isFire || !isFired6 || !Live(targetToFire.get())) return;
    // A visible hand with time at a tenth or less means the lesson's pause is on, so this click
    // ends it and saves the key before the shot.
    if (objHandItem6 && objHandItem6->activeSelf() && engine::Time::timeScale() <= kPausedTimeScale) {
        objHandItem6->SetActive(false);
        if (GameController::instance) GameController::instance->isTutorialItem6 = false;
        engine::PlayerPrefs::SetInt(kLessonKey, 1);
        TogglePause();
    }
    if (!shells.empty()) {
        engine::GameObject* shell = shells[static_cast<std::size_t>(cartrigdeIndex)].get();
        if (auto* flight = shell ? shell->GetComponent<Shell>() : nullptr) {
            shell->SetPosition(gameObject()->position());
            if (engine::GameObject* top = rotatingParts[kGunLevels - 1].get()) shell->SetRotation(top->rotation());
            flight->speedMove = speedMoveShell;
            flight->posTarget = targetToFire->position();
            flight->damage = kShellDamage;
            shell->SetActive(true);
            // Unparented so that the cannon no longer carries the shell along; Fired parents it
            // again after the reload.
            shell->SetParent(nullptr);
        }
    }
    StartCoroutine(FireChangeSprite());
    percent = 0;
    isFired6 = false;
    // With timeFired at 6.8 a call comes every 0.068 seconds: 100 calls count up to 100% and the
    // 101st ends the reload, after about 6.87 seconds.
    InvokeRepeating(&ItemCannon::DisplayPercent, timeFired / 100, timeFired / 100);
    if (objFired) objFired->SetActive(false);
}

engine::Routine ItemCannon::FireChangeSprite() {
    SetBarrelSprite(spriteFire);
    co_await engine::WaitForSeconds{kFireSpriteSeconds};
    SetBarrelSprite(spriteNormal);
}

void ItemCannon::SetBarrelSprite(const engine::SpriteHandle& sprite) {
    if (engine::GameObject* b = barrel())
        if (auto* art = b->GetComponent<engine::SpriteRenderer>()) art->sprite = sprite;
}

void ItemCannon::DisplayPercent() {
    if (percent >= 100) {
        CancelInvoke(&ItemCannon::DisplayPercent);
        if (texFired) texFired->text.clear();
        percent = 100;
        Fired();
        return;
    }
    ++percent;
    if (texFired) texFired->text = std::to_string(percent) + "%";
}

void ItemCannon::Fired() {
    isFired6 = true;
    if (!shells.empty()) {
        engine::GameObject* used = shells[static_cast<std::size_t>(cartrigdeIndex)].get();
        if (used) used->SetParent(gameObject());
        // Wraps round: with three shells, index 2 is followed by 0.
        cartrigdeIndex = (cartrigdeIndex + 1) % static_cast<int>(shells.size());
    }
}
