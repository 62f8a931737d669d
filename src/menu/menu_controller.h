#pragma once

#include <array>

#include "platform/audio_clip.h"
#include "platform/camera.h"
#include "platform/clip_animator.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "progress/difficulty.h"

// Reads the menu's taps on its world objects: the play button, the map buttons, the bonus map and
// the three difficulty buttons. It chooses a map or a difficulty and starts the scene change.
class MenuController : public engine::Behaviour<MenuController> {
public:
    // Set by the match when the player goes back to the menu.
    static inline bool isBackFromGamePlay = false;
    static engine::Ref<MenuController> instance;

    engine::AudioClipHandle clipButton;
    engine::Ref<engine::ClipAnimator> selectMap;  // the map-select panel
    engine::Ref<engine::ClipAnimator> target;     // the tap marker that jumps to the chosen map
    engine::Ref<engine::Camera> cameraView;
    // Normal, hard, very hard; the marker on the active one; idle, highlighted and locked pictures.
    std::array<engine::Ref<engine::GameObject>, 3> difficultyButtons;
    engine::Ref<engine::GameObject> objBtnLevelChoosing;
    std::array<engine::SpriteHandle, 3> spritesDifficulty;
    std::array<engine::SpriteHandle, 3> spritesDifficultyChosen;
    engine::SpriteHandle spriteDifficultyLock;

    // The quit popup, its shown place and its resting (hidden) place.
    engine::Ref<engine::GameObject> pobUp;
    engine::Ref<engine::GameObject> posAppearPobUp;
    engine::Ref<engine::GameObject> posEnablePobUp;
    bool isQuitGame = false;

    bool isLoadScene = false;
    bool isChooseMap = false;
    int levelIndexChosen = 0;  // the highlighted difficulty button: 0 none, 1..3

    void Start() override;
    void Update() override;
    // Sent to the background: the bonus map is gone the next time a board is built.
    void OnApplicationPause(bool paused) override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void ChooseMap(int n);
    // The two-tap choice of a difficulty button, 1..3.
    void TapDifficulty(int level);
    void LevelMap(Difficulty level);
    void DrawDifficultyButtons();
    // Whether that difficulty can be chosen with the save as it is.
    static bool DifficultyAvailable(int level);

private:
    bool InputBlocked() const;
    void OnHit(engine::GameObject& hit, const engine::Vector3& world);
    void OnMapRelease(engine::GameObject& hit, const engine::Vector3& world);
    void OnQuitPopup(engine::GameObject& hit);
    void ToggleQuitPopup();
    bool QuitPopupAtRest() const;
    engine::Routine PobQuitGame(engine::Ref<engine::GameObject> place);
    void PlayClick();
    int DifficultyButtonOf(const engine::GameObject& o) const;

    engine::RoutineHandle corPobUpQuit_;
    engine::Vector3 posClickDown_;
    engine::Vector3 posMouseOld_;
};
