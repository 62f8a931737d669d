#pragma once

#include "platform/engine.h"
#include "scenes/gun_templates.h"
#include "scenes/item_content.h"

class MatchInput;
class GameController;

// Where the match's pieces sit. The map camera looks at the playfield around the origin; the
// button camera at the HUD and the panel around x = kButtonsX; the buy-bar camera at its slots
// around x = kBuyBarX. All three cover the whole screen (854 x 480 at 100 px per unit); the map is
// drawn first, then the buy bar, then the HUD and panel; their ray-hittable regions never overlap
// in the world.
struct MatchLayout {
    static constexpr float kViewHalfHeight = 2.4f;
    static constexpr float kViewHalfWidth = 4.27f;
    static constexpr float kButtonsX = 100;
    static constexpr float kBuyBarX = 200;
    // The cards (0.86 high) clear the bottom edge.
    static constexpr float kBuyBarY = -1.95f;
    static constexpr float kSlotSpacing = 0.8f;
    static constexpr int kSlots = 8;
    // A card's face, the light panel above its price plate: its size, and how far its centre stands
    // above the card's.
    static constexpr float kCardFaceWidth = 0.54f;
    static constexpr float kCardFaceHeight = 0.5f;
    static constexpr float kCardFaceRise = 0.11f;
};

// The cameras; returns the map camera's object ("CameraZoomMove", under the "MainCamera").
engine::GameObject* BuildMatchCameras(engine::Engine& e, MatchInput& buttons);
// Labels, heads-up buttons, curtain; sets the controller's and the input hub's references.
void BuildMatchHud(engine::Engine& e, GameController& gc, MatchInput& buttons);
// The end-game and pause panel with its six named buttons and five stars.
void BuildEndGamePanel(engine::Engine& e, GameController& gc);
// The pause button's permanent-upgrade panel (kind rows, figures, badge, price, buy, enemies, close), hidden.
void BuildUpgradePanel(engine::Engine& e);
// The enemy information board, hidden, in front of the upgrade panel.
void BuildInfoBoard(engine::Engine& e);
// The buy bar's eight slots along the bottom, with their prices, lock covers (slots 3..7) and the
// drag ghosts of the six gun kinds, the time bomb and the air strike; the guns and items in play go
// under "FireCreackerParent".
void BuildBuyBar(engine::Engine& e, GameController& gc, MatchInput& buttons, const GunContent& guns,
                 const ItemContent& items);
