/*
 * Presents one gun's figures on a sliding panel and keeps the little state that must last between
 * refreshes. A caller reaches the menu through instance and passes a whole snapshot to
 * GunParameters, which also opens the panel; OnOffMenuButton closes it, and IsOpen tells whether
 * it has arrived. The menu stores no gun, so what it shows is as fresh as the last call.
 */
#pragma once

#include <string>
#include <vector>

#include "guns/gun.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

// The gun menu of a match: a panel seen through its own camera that slides in when a gun is
// tapped and shows what the selected gun feeds it. The gun reads the taps on its buttons.
class GunMenu : public engine::Behaviour<GunMenu> {
public:
    static engine::Ref<GunMenu> instance;

    // The panel's open place; posMenuButtonEnable below is its closed place.
    engine::Ref<engine::GameObject> posMenuButtonAppear;
    engine::Ref<engine::GameObject> posMenuButtonEnable;
    // One number with two meanings: opening covers speed / 100 of the remaining way per frame,
    // closing moves speed / 100 units per frame. Both depend on the frame rate.
    float speedMoveMenuButton = 10;
    engine::Ref<engine::GameObject> menuButton;
    engine::Ref<engine::Text> textDamage, textDamageUp;
    engine::Ref<engine::Text> textDamageNumber, textDamageUpNumber;
    engine::Ref<engine::Text> textSpeedFireNumber, textSpeedFireNumberUp;
    engine::Ref<engine::Text> textMultiplierDamageHellfire;
    engine::Ref<engine::Text> textName, textPriceSell, textUpgrade, textHellFire;
    engine::Ref<engine::Text> textTargetNearest, textTargetStrongest, textTargetWeak;
    engine::Color colorTextChosen{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color colorText = engine::Color::White();
    engine::Color color_TextMultiplierDamage{1.0f, 0.3f, 0.1f, 1.0f};
    engine::Color color_TextDamageNormal = engine::Color::White();
    engine::Ref<engine::GameObject> obj_picHellfireItem6;
    engine::Ref<engine::SpriteRenderer> obj_Level;
    // Seconds per level, read by ShowPauses. Slots left unfilled hold 0 and would be shown as
    // such.
    PerLevel<float> timeDelayTurnGunEachLevelNormal{};
    PerLevel<float> timeDelayTurnGunEachLevelRocket{};
    engine::Ref<engine::SpriteRenderer> sr_LevelGun;
    std::vector<engine::SpriteHandle> gunLevelSprites;
    std::vector<engine::SpriteHandle> levelSprites;
    engine::Ref<engine::GameObject> obj_ScaleHellfire;
    // The bar's full x scale, recorded by Start; 1 remains if there is no bar object.
    float scaleObjScaleHellfire = 1;
    engine::Ref<engine::Camera> cameraButton, cameraZoomMove;
    bool isCheckClickHellfire = false;
    engine::RoutineHandle moveMenu;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override;

    // The two Hell Fire figures use different scales: pHellFire is the charge, ready from 100,
    // while hellfirePercent drives the bar from 0 to 10.
    void GunParameters(const std::string& gunName, const std::string& nTarget, int pSell, int mUpgrade,
                              bool isUpgrade, int pHellFire, bool isHellFire, float damage, float damageUp,
                              float multiplierDamageHellfire, float hellfirePercent, int level,
                              const std::string& textHellfire);
    void OnOffMenuButton(bool on);
    void PaintColorTextNormal(engine::Text* text) const;
    void PaintColorTextCanChoose(engine::Text* text) const;
    void ResetColorTextTarget() const;
    // The panel stands within `tolerance` (2D) of its open place.
    bool IsOpen(float tolerance) const;

private:
    // These two skip the end-of-match check, so go through OnOffMenuButton instead.
    void OnMenuButton();
    void OffMenuButton();
    engine::Routine MoveOpen();
    engine::Routine MoveClose();
    void ShowLevels(int level);
    void PaintUpgrade(int mUpgrade, bool isUpgrade, bool isHellFire, int level);
    void ShowPauses(const std::string& gunName, int level);
    void ShowHellFireBar(float multiplierDamageHellfire, bool isHellFire, bool isUpgrade, float hellfirePercent);
    void Paint(const engine::Ref<engine::Text>& text, const engine::Color& color) const;
};
