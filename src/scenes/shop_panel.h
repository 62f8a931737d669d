#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The shop panel (item tab and Gcoin tab) on an overlay canvas; it starts closed. Returns the
// badge on the free video's row, which the match's video tour shows and hides.
engine::GameObject* BuildShop(engine::Engine& e, engine::GameObject* canvas);
// The local store's buy / cancel question, over everything on the canvas.
void BuildPurchaseConfirmPanel(engine::Engine& e, engine::GameObject* canvas);
// The menu's shop and starter-pack buttons (into its button group) and the starter-pack popup.
void BuildMenuShopButtons(engine::Engine& e, engine::GameObject* canvas, engine::GameObject* buttonGroup);
