/*
 * Spawns enemies from the content directory's enemies.json in a headless engine and checks where
 * the health bar stands after a frame. One case turns three kinds through four headings; the other
 * applies one change at a time to a chain of field, enemy and bar. Both expect the bar straight
 * above the enemy in world space and unrotated, and both look at it only after RunFrame, because
 * the bar is placed during a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "match/enemy.h"
#include "match/health_bar.h"
#include "platform/headless/headless_runner.h"
#include "scenes/content_dir.h"
#include "scenes/enemy_templates.h"

namespace {

TEST(HealthBar, StaysLevelOverItsEnemyWhicheverWayTheEnemyFaces) {
    engine::HeadlessRunner run;
    const auto kinds = LoadEnemyKinds(FindContentDir() / "enemies.json");
    for (int kind : {1, 16, 18}) {
        const EnemyKindData& data = kinds.at(kind);
        engine::GameObject* enemy = run.engine().Instantiate(*BuildEnemyTemplate(data));
        engine::GameObject* bar = enemy->Find("HealthBar");
        ASSERT_NE(bar, nullptr);
        enemy->SetActive(true);
        bar->SetActive(true);
        // Radius times picture scale is the reach of the drawn picture, so for a picture scaled
        // above 1 a bar that only clears the collider fails.
        const float above = data.radius * data.pictureScale;
        for (float heading : {0.0f, 90.0f, 180.0f, -135.0f}) {
            enemy->SetPosition({1, 2, 0});
            enemy->SetRotation(heading);
            run.RunFrame();
            EXPECT_NEAR(bar->position().x, 1, 1e-4f) << "kind " << kind << " facing " << heading;
            EXPECT_GT(bar->position().y, 2 + above) << "over the picture, not only the collider";
            EXPECT_NEAR(bar->rotation(), 0, 1e-3f);
        }
        enemy->SetActive(false);
    }
}

// The bar skips its work while nothing that places it changed; each of these must bring it back
// in place at the next frame, even when something reads the bar's pose in between, as drawing does.
TEST(HealthBar, IsPlacedAgainAfterAnythingThatMovesItOrItsEnemy) {
    engine::HeadlessRunner run;
    const auto kinds = LoadEnemyKinds(FindContentDir() / "enemies.json");
    engine::GameObject* field = run.engine().CreateObject("field");
    engine::GameObject* enemy = run.engine().Instantiate(*BuildEnemyTemplate(kinds.at(1)), field);
    engine::GameObject* bar = enemy->Find("HealthBar");
    auto* health = bar->GetComponent<HealthBar>();
    enemy->SetActive(true);
    bar->SetActive(true);
    run.RunFrame();
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"enemy moved", [&] { enemy->SetPosition({2, -1, 0}); }},
        {"enemy turned", [&] { enemy->SetRotation(75); }},
        {"field moved and turned", [&] { field->SetPosition({-3, 1, 0});
             field->SetRotation(-40); }},
        {"bar moved", [&] { bar->SetLocalPosition({0.5f, 0, 0}); }},
        {"bar turned", [&] { bar->SetLocalRotation(30); }},
        {"height changed", [&] { health->height = 0.7f; }},
    };
    // The changes pile up: nothing is undone between rounds, so the later ones run with the enemy
    // turned and the field at -40 degrees. The expected place is therefore read from the enemy
    // afresh each round.
    for (const auto& c : changes) {
        // Lets the bar settle first, so the change hits a bar that has nothing left to do.
        run.RunFrame();
        c.apply();
        (void)bar->position();
        run.RunFrame();
        const engine::Vector3 at = enemy->position();
        EXPECT_NEAR(bar->position().x, at.x, 1e-4f) << c.change;
        EXPECT_NEAR(bar->position().y, at.y + health->height, 1e-4f) << c.change;
        EXPECT_NEAR(bar->rotation(), 0, 1e-3f) << c.change;
    }
}

}  // namespace
