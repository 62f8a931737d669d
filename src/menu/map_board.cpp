/*
 * Builds the board of the current difficulty and keeps its pictures in step with the player's
 * progress. Awake picks the board through SetMap, so that Start can draw open maps, stars, target
 * and bonus on it. Buttons are looked up through MapButton, whose null for a map not on the board
 * the callers must handle. Target and friend data can change later, and their callbacks then run
 * PosTarget or SetFriend again.
 */
#include "menu/map_board.h"

#include <algorithm>
#include <string>

#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/object_ref.h"
#include "platform/ray_collider.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "services/social_friends.h"
#include "services/social_network.h"

engine::Ref<MapBoard> MapBoard::instance;

namespace {

void SetPicture(engine::GameObject* o, const engine::SpriteHandle& sprite) {
    if (!o) return;
    if (auto* renderer = o->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace

// Turns levelGcoin 1 to 3 into an array index 0 to 2; a value outside is pulled to the nearest
// end, so 0 gives 0 and 7 gives 2.
int MapBoard::DifficultyIndex() { return std::clamp(GameData::levelGcoin, 1, 3) - 1; }

void MapBoard::RemapRefs(const engine::ObjectMap& map) {
    for (auto& r : boards) map.Remap(r);
    for (auto& r : boardParents) map.Remap(r);
    for (auto& r : bonusButtons) map.Remap(r);
    map.Remap(objParentPos);
    map.Remap(objectTarget);
    map.Remap(positionDisplayTarget);
    map.Remap(objectSelectMap);
    map.Remap(objMapBonus);
    map.Remap(faceTemplate);
}

void MapBoard::Awake() {
    SetMap();
    GameData::xGcoin = 1;
}

void MapBoard::SetMap() {
    // Must come before DifficultyIndex, which reads levelGcoin.
    GameData::GetLevelMap();
    const int d = DifficultyIndex();
    objectSelectMap = boards[static_cast<std::size_t>(d)];
    for (int i = 0; i < 3; ++i)
        if (boardParents[static_cast<std::size_t>(i)]) boardParents[static_cast<std::size_t>(i)]->SetActive(i == d);
    // The bonus places move under the board in use, so that they travel with it when
    // BringToDisplay shifts the content.
    if (objParentPos && objectSelectMap) objParentPos->SetParent(objectSelectMap.get());
    PosTarget();
}

void MapBoard::Start() {
    if (!instance) instance = this;
    // Needed before DisplayStar, which gives this picture to the open maps.
    spriteMapFinished = spritesMapFinish[static_cast<std::size_t>(DifficultyIndex())];
    DisplayStar();
    if (GameState::GetMapMax() > 1) SetMapBonus();
    engine::Time::SetTimeScale(1);
    // The friend list is read after the board is up; each new read redraws the faces.
    SocialFriends::friendsChanged = [self = engine::Ref<MapBoard>(this)] {
        if (self) self->SetFriend();
    };
    if (SocialNetwork::IsLoginFb() && SocialNetwork::instance) SocialNetwork::instance->FBLogin();
}

engine::GameObject* MapBoard::MapButton(int n) const {
    if (!objectSelectMap || n < 1 || n > objectSelectMap->childCount()) return nullptr;
    // The bonus places and the target marker also hang under the board, after its maps.
    engine::GameObject* child = objectSelectMap->GetChild(n - 1);
    // The name check rejects children that are not maps: with 30 maps, n = 31 may find a bonus
    // place, but its name is not "31".
    return child->name() == std::to_string(n) ? child : nullptr;
}

// Opens one map button for presses and draws its stars. With starsWhenNone a map without stars
// still gets the one-star picture; without it the star picture is left as it was.
void MapBoard::ShowOpen(int map, bool starsWhenNone) {
    engine::GameObject* button = MapButton(map);
    if (!button) return;
    if (auto* collider = button->GetComponent<engine::RayCollider>()) collider->enabled = true;
    SetPicture(button, spriteMapFinished);
    // The clamp keeps the index inside spriteStar: 3 stars use index 2, and 0 stars are raised to
    // 1 and use index 0.
    const int stars = std::clamp(GameState::GetStar(map), 0, 5);
    if (button->childCount() > 0 && (stars > 0 || starsWhenNone))
        SetPicture(button->GetChild(0), spriteStar[static_cast<std::size_t>(std::max(stars, 1) - 1)]);
    if (button->childCount() > 1) button->GetChild(1)->SetActive(true);
}

void MapBoard::DisplayStar() {
    const int mapMax = GameState::GetMapMax();
    for (int i = 1; i < mapMax; ++i) ShowOpen(i, true);
    // The highest open map may not have been won yet, so it shows stars only if it has some.
    ShowOpen(mapMax, false);
    // Has to follow the ShowOpen calls, which put the plain open picture on the target map too.
    PosTarget();
    SetFriend();
}

void MapBoard::ClearFaces() {
    for (auto& face : faces_)
        if (face) engine::Object::Destroy(face.get());
    faces_.clear();
}

void MapBoard::AddFace(int map, const engine::SpriteHandle& picture, const std::string& name) {
    engine::GameObject* button = MapButton(map);
    if (!button || !faceTemplate) return;
    engine::GameObject* face = engine::Object::Instantiate(*faceTemplate, button->position(), 0, button);
    // The face is a child of the button, so a local zero puts it exactly on the map.
    face->SetLocalPosition({0, 0, 0});
    face->SetActive(true);
    if (face->childCount() > 0) SetPicture(face->GetChild(0), picture);
    if (face->childCount() > 1)
        if (auto* label = face->GetChild(1)->GetComponent<engine::Text>()) label->text = name;
    faces_.emplace_back(face);
}

// Redraws the faces from scratch, one to a map. The first friend in the list takes a map and later
// ones there are skipped. With the player on map 7 and friends on 5, 5 and 7, the first friend is
// drawn on 5 and the player on 7.
void MapBoard::SetFriend() {
    if (engine::Engine::Get().scenes().activeSceneName() != "Menu" || !SocialNetwork::LoggedIn()) return;
    ClearFaces();
    const std::vector<Friend>& friends = GameState::GetFriends();
    engine::Log::Info("LisObjFriend: " + std::to_string(friends.size()));
    const int mapMax = GameState::GetMapMax();
    // A list holding the one value mapMax, not mapMax entries: the player's own map counts as
    // taken from the start.
    std::vector<int> occupied{mapMax};
    for (const Friend& f : friends) {
        const bool taken = std::find(occupied.begin(), occupied.end(), f.score) != occupied.end();
        if (f.score <= 0 || taken || f.id == GameState::GetUserID() || !MapButton(f.score)) continue;
        occupied.push_back(f.score);
        AddFace(f.score, f.sprite, f.name);
    }
    if (mapMax >= 1 && GameState::GetUserSprite()) AddFace(mapMax, GameState::GetUserSprite(), GameState::GetUserName());
}

void MapBoard::DelaySetFriend() {
    engine::Log::Info("Delay");
    // Drops a redraw still waiting, so that repeated calls restart the delay and end in one
    // redraw.
    CancelInvoke(&MapBoard::SetFriend);
    Invoke(&MapBoard::SetFriend, 4);
}

void MapBoard::PosTarget() {
    const int mapMax = GameState::GetMapMax();
    // A target left from another board's visit gets its open look back only where it is open here.
    if (mapTargetOld != -1 && mapTargetOld <= mapMax) SetPicture(MapButton(mapTargetOld), spriteMapFinished);
    // The store keeps the callback past this scene: it must not reach a board that is gone.
    const int t = GameState::GetMapTarget([self = engine::Ref<MapBoard>(this)] {
        if (self) self->PosTarget();
    });
    // Static, so the value outlives the scene and the next board knows which map to restore.
    mapTargetOld = t;
    engine::Log::Info("MapTarget: " + std::to_string(t));
    engine::GameObject* button = MapButton(t);
    if (!objectTarget || !button || !objectSelectMap) return;
    objectTarget->gameObject()->SetParent(objectSelectMap.get());
    if (std::find(lisMapDifficult.begin(), lisMapDifficult.end(), t) != lisMapDifficult.end()) {
        engine::Log::Info("MapMax: " + std::to_string(t));
        objectTarget->SetBool("isTargetNormal", false);
    }
    objectTarget->enabled = true;
    objectTarget->gameObject()->SetPosition(button->position());
    // Comes after the old target got its open look back, so a target that has not moved still ends
    // with the target picture.
    SetPicture(button, spriteMapTarget);
    BringToDisplay(t);
}

void MapBoard::BringToDisplay(int n) {
    engine::GameObject* button = MapButton(n);
    engine::GameObject* content = objectSelectMap && objectSelectMap->parent() ? objectSelectMap->parent()->parent() : nullptr;
    if (!button || !content || !positionDisplayTarget) return;
    engine::Vector3 p = content->position();
    // Shifts the content by the gap between button and display place, along x only. With the
    // button at 12, the place at 2 and the content at 0, the content goes to -10 and the button
    // lands on 2.
    p.x -= button->position().x - positionDisplayTarget->position().x;
    content->SetPosition(p);
}

// Counts the thresholds reached, which gives a place from 0 to 9: map 4 gives 0, map 11 has passed
// 5, 8 and 10 and gives 3, map 30 and up gives 9.
int MapBoard::BonusPlace(int mapMax) {
    static constexpr int kFirstMapOfPlace[] = {5, 8, 10, 12, 16, 21, 24, 27, 30};
    int place = 0;
    for (int first : kFirstMapOfPlace)
        if (mapMax >= first) ++place;
    return place;
}

void MapBoard::SetMapBonus() {
    if (!GameData::isBonus || !objParentPos) return;
    objMapBonus = bonusButtons[static_cast<std::size_t>(DifficultyIndex())];
    const int place = BonusPlace(GameState::GetMapMax());
    // Without a place for this progress the bonus button is left as it is.
    if (!objMapBonus || place >= objParentPos->childCount()) return;
    objMapBonus->SetActive(true);
    objMapBonus->SetPosition(objParentPos->GetChild(place)->position());
}
