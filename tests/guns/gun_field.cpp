/*
 * Builds the match that gun tests play in: it loads the gun content, sets up the cameras and the
 * menu, and puts guns and enemies straight into the world. The content must be loaded first, since
 * the menu and the gun templates are built from it. AddGunMenu sets zoom_, so it has to run before
 * Screen converts a point.
 */
#include "guns/gun_field.h"

#include "gameplay_ui/camera_shake.h"
#include "platform/circle_collider2d.h"
#include "platform/engine.h"
#include "scenes/content_dir.h"
#include "scenes/gun_menu_template.h"

using engine::GameObject;

void GunField::SetUp() {
    GamePlayFixture::SetUp();
    content = LoadGuns(FindContentDir() / "guns.json");
}

void GunField::AddGunMenu(engine::Engine& e) {
    GameObject* main = e.CreateObject("MainCamera");
    main->tag = "MainCamera";
    main->SetPosition({0, 0, -10});
    main->AddComponent<engine::Camera>()->orthographicSize = 3.75f;
    main->AddComponent<CameraShake>();
    GameObject* zoomObject = e.CreateObject("CameraZoomMove", main);
    zoom_ = zoomObject->AddComponent<engine::Camera>();
    zoom_->orthographicSize = 3.75f;
    BuildGunMenu(content, zoom_);
}

Gun* GunField::PlaceGun(int kind, const engine::Vector3& at) {
    // A gun pays as it comes into play, so the money is there before its first frame. A test that
    // needs another balance sets it after this call.
    game().money = 100000;
    GameObject* gunTemplate = BuildGunTemplate(content.kind(kind), content.gunRadius);
    GameObject* gun = run().engine().Instantiate(*gunTemplate, at, 0);
    gun->SetActive(true);
    run().RunFrame();
    return gun->GetComponent<Gun>();
}

Enemy* GunField::AddEnemy(const engine::Vector3& at, float hitPoints) {
    GameObject* o = run().engine().CreateObject("Enemy");
    o->SetPosition(at);
    o->tag = "Enemy";
    o->layer = Enemy::kLayerEnemy;
    auto* unit = o->AddComponent<Enemy>();
    unit->hitPoints = hitPoints;
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->radius = 0.1f;
    circle->isTrigger = true;
    return unit;
}

engine::Vector3 GunField::Screen(const engine::Vector3& world) const { return zoom_->WorldToScreenPoint(world); }
