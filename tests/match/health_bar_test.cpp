#include <gtest/gtest.h>

#include <map>

#include "match/enemy.h"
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

}  // namespace
