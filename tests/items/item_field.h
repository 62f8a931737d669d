#pragma once

#include <functional>

#include "guns/gun_field.h"
#include "scenes/item_content.h"

// The gun field with the game's item content, a piece of land around (1, 0) of 3 x 3 units, and
// drags of item placements from a template, as the item bar and the buy bar make them.
class ItemField : public GunField {
protected:
    void SetUp() override;
    void StartWithLand();
    // Copies the template at `from`, gives it `onSuccess` as its completion hook, drags it from
    // `from` to `to` and releases it there; the copy.
    engine::GameObject* DragTemplate(engine::GameObject& templ, const engine::Vector3& from, const engine::Vector3& to,
                                     std::function<void()> onSuccess);

    ItemContent items;
    engine::GameObject* land = nullptr;
};
