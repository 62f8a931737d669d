/*
 * Spends the mine on its first contact with an object tagged as an enemy.
 */
#include "items/contact_mine.h"

#include "match/enemy.h"
#include "platform/collider2d.h"
#include "platform/game_object.h"
#include "platform/log.h"

void ContactMine::OnTriggerEnter2D(engine::Collider2D& other) {
    // Once switched off, the mine ignores further contacts.
    if (!gameObject()->activeInHierarchy() || other.gameObject()->tag != "Enemy") return;
    engine::Log::Info("Cham Enemy");
    if (auto* enemy = other.gameObject()->GetComponent<Enemy>()) enemy->LoseHitPoints(static_cast<float>(damage));
    gameObject()->SetActive(false);
}
