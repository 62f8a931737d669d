#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/enemy_roster.h"
#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

// The enemy information board of a match: the enemy kinds, and the chosen one's picture, name,
// health, speed and burn loss. It holds the pause under its own name only when it found the game
// running, so opened over another owner's pause it neither takes nor releases it.
class InfoBoard : public engine::Behaviour<InfoBoard> {
public:
    static inline const std::string typePause = "ShowInformation";
    static engine::Ref<InfoBoard> instance;

    // Scene values.
    engine::Ref<engine::GameObject> chooseMarker;
    engine::Ref<engine::GameObject> firstEnemyButton;
    engine::AudioClipHandle clipClickDown;  // the click of every button of both panels
    engine::Ref<engine::SpriteRenderer> enemyPicture;
    std::vector<engine::SpriteHandle> enemySprites;  // one per enemy kind, in kind order
    std::array<engine::Ref<engine::Text>, 4> statTexts;  // name, health, speed, burn loss
    std::vector<engine::Ref<engine::Text>> enemyNameTexts;
    engine::Color colorNotChosen{0.6f, 0.6f, 0.6f, 1};
    engine::Color colorWhite = engine::Color::White();

    engine::Ref<engine::Text> chosenNameText;

    void Awake() override;
    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    // The board counts as open while its object is shown.
    static bool IsOpen();
    // lis_GcoinFC<k>[n] with n the kind's permanent level; 8888 for an index outside 1..6.
    static int GetGunPrice(int k);

    void OnOffBoardInfo(bool isOn);
    void OnClickClose() { OnOffBoardInfo(false); }
    // Opens the board on enemy 1.
    void ShowBoardInformation();
    // An enemy row's tap (rows 1..n).
    void ChooseEnemy(int index);
    void ShowEnemyInfo(const EnemyRoster& info);
    void PlayClick();
};
