/*
 * Extends the gun field with item content, a square of land and a scripted drag. DragTemplate
 * plays a whole gesture on a fresh copy, with frames run after each pointer event so that the
 * press, the move and the release are handled in turn.
 */
#include "items/item_field.h"

#include "items/air_strike_placement.h"
#include "items/bomb_placement.h"
#include "items/heavy_item_placement.h"
#include "platform/box_collider2d.h"
#include "platform/engine.h"
#include "platform/layer_mask.h"
#include "scenes/content_dir.h"

void ItemField::SetUp() {
    GunField::SetUp();
    items = LoadItems(FindContentDir() / "items.json");
}

void ItemField::StartWithLand() {
    StartMatch(1);
    land = run().engine().CreateObject("LandA");
    engine::GameObject* area = run().engine().CreateObject("LandCollider", land);
    area->layer = engine::LayerMask::NameToLayer("Land");
    area->SetPosition({1, 0});
    // Centred on (1, 0), the box spans x from -0.5 to 2.5 and y from -1.5 to 1.5.
    area->AddComponent<engine::BoxCollider2D>()->size = {3, 3};
    run().RunFrame();
}

engine::GameObject* ItemField::DragTemplate(engine::GameObject& templ, const engine::Vector3& from,
                                            const engine::Vector3& to, std::function<void()> onSuccess) {
    engine::GameObject* copy = run().engine().Instantiate(templ, from, 0);
    // The hook has to be in place before the copy is activated and the gesture starts.
    if (auto* drop = copy->GetComponent<BombPlacement>()) drop->checkMoveObjDelegate = onSuccess;
    if (auto* strike = copy->GetComponent<AirStrikePlacement>()) strike->checkMoveObjDelegate = onSuccess;
    if (auto* put = copy->GetComponent<HeavyItemPlacement>()) put->checkMoveObjDelegate = onSuccess;
    copy->SetActive(true);
    run().PointerDown(Screen(from));
    run().RunFrame();
    run().PointerMove(Screen(to));
    run().RunFrame();
    run().PointerUp(Screen(to));
    run().RunFrames(2);
    return copy;
}
