#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/clip_animator.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

// Draws the map board of the current difficulty: which maps are open, their stars, the marker on
// the target map and the bonus map. A board's children, in order, are its map buttons (child i - 1
// is map i, named "i"); a button's child 0 shows its stars and child 1 is its star holder.
class MapBoard : public engine::Behaviour<MapBoard> {
public:
    static engine::Ref<MapBoard> instance;
    // The map that carried the target look last; -1 at program start.
    static inline int mapTargetOld = -1;

    // Per difficulty (normal, hard, very hard): the board, its parent, its open-map picture, its bonus button.
    std::array<engine::Ref<engine::GameObject>, 3> boards;
    std::array<engine::Ref<engine::GameObject>, 3> boardParents;
    std::array<engine::SpriteHandle, 3> spritesMapFinish;
    std::array<engine::Ref<engine::GameObject>, 3> bonusButtons;
    engine::Ref<engine::GameObject> objParentPos;  // children 0..9: where the bonus map may stand
    std::vector<int> lisMapDifficult;
    engine::Ref<engine::ClipAnimator> objectTarget;
    engine::SpriteHandle spriteMapTarget;
    std::array<engine::SpriteHandle, 5> spriteStar;  // index k for k + 1 stars
    engine::Ref<engine::GameObject> positionDisplayTarget;

    engine::Ref<engine::GameObject> objectSelectMap;  // the board in use
    engine::Ref<engine::GameObject> objMapBonus;      // the bonus button in use
    engine::SpriteHandle spriteMapFinished;
    // A face marker: child 0 shows the picture, child 1 the name.
    engine::Ref<engine::GameObject> faceTemplate;

    void Awake() override;
    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    void SetMap();
    void DisplayStar();
    void PosTarget();
    void SetMapBonus();
    // The button of map n on the board in use; none outside the board.
    engine::GameObject* MapButton(int n) const;
    // Scrolls the board so that map n stands at the display place.
    void BringToDisplay(int n);
    // The bonus place for a highest open map.
    static int BonusPlace(int mapMax);
    // Puts the faces of the friends (and the player's) on the maps they have reached.
    void SetFriend();
    void DelaySetFriend();

private:
    void ShowOpen(int map, bool starsWhenNone);
    void AddFace(int map, const engine::SpriteHandle& picture, const std::string& name);
    void ClearFaces();
    static int DifficultyIndex();

    std::vector<engine::Ref<engine::GameObject>> faces_;
};
