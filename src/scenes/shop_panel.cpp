/*
 * Assembles the shop panel, the purchase question and the menu's shop and starter-pack entries out
 * of plain objects, sprites, colliders and captions. Small helpers create one object at a time,
 * and the builders hand the results to the controllers, which hold pointers to what they later
 * change. Taps reach those controllers through listeners that hold an engine::Ref or look up a
 * static instance, and test it before calling. BuildShop makes ShopButtons before the rows because
 * the row listeners capture it, and leaves the panel in its closed position. Purchaser, when
 * present, supplies the products and the pack's price at build time.
 */
#include "scenes/shop_panel.h"

#include <string>

#include "platform/canvas_group.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/ray_collider.h"
#include "platform/ui_button.h"
#include "shop/purchase_confirm_panel.h"
#include "shop/purchaser.h"
#include "shop/shop_buttons.h"
#include "shop/shop_controller.h"
#include "shop/shop_item_row.h"
#include "shop/shop_product_row.h"
#include "shop/shop_video_row.h"
#include "shop/starter_pack_popup.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Back to front on the canvas.
enum Layer { kShopBack = 40, kShopBoard, kShopRow, kShopButton, kShopText, kShopHighlight, kConfirm = 60, kConfirmButton, kConfirmText };

// The menu's shop and starter buttons sit with the other canvas buttons, under the reward popups.
constexpr int kMenuButtonOrder = 0;

// Indexed by the row number that BuildItemRows also casts to ItemButtons, so the order has to
// follow that enum and the count has to match the loop's eight rows.
constexpr const char* kItemTitles[] = {"MINE", "TIME BOMB", "SWEEP", "SUPPORT", "BIG SWEEP", "ITEM CANNON", "HEAVY GUN", "CUTTER"};
constexpr const char* kStarterPackId = "roadguard.starterpack";
// Positions local to the shop's root. The closed one puts the top of the 4.3-high board at -6 +
// 2.15 = -3.85, below the curtain's lower edge at -2.4, so the panel is out of the way without
// being deactivated.
const Vector3 kShopOpen{0, 0, -1}, kShopClosed{0, -6, -1};

GameObject* At(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent) {
    GameObject* o = e.CreateObject(name, parent);
    o->SetLocalPosition(local);
    return o;
}

engine::SpriteRenderer* Picture(GameObject* o, const std::string& sprite, int order) {
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    if (!sprite.empty()) renderer->sprite = engine::SpriteNamed(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// Returns the Text so that a caller can keep it for a value that changes, such as a count or a
// cost; fixed captions drop the result.
engine::Text* Caption(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent,
                      const std::string& text, float fitWidth, int order) {
    auto* t = At(e, name, local, parent)->AddComponent<engine::Text>();
    t->text = text;
    t->fitWidth = fitWidth;
    t->sortingOrder = order;
    return t;
}

// A picture that takes taps (so nothing behind it does) and runs `onClick`.
GameObject* Tapped(engine::Engine& e, const std::string& name, const Vector3& local, GameObject* parent,
                   const std::string& sprite, Vector3 size, int order, std::function<void()> onClick = {}) {
    GameObject* o = At(e, name, local, parent);
    Picture(o, sprite, order);
    o->AddComponent<engine::RayCollider>()->size = size;
    // The Button is added even without `onClick`, because the tabs and the starter-pack button
    // have their listeners attached by the caller afterwards.
    auto* button = o->AddComponent<engine::Button>();
    if (onClick) button->AddListener(std::move(onClick));
    return o;
}

// Turns a component's method into a tap listener. The closure holds a Ref instead of the bare
// pointer and tests it at the tap, so a component that is gone by then makes the tap do nothing.
template <class T>
std::function<void()> Call(T* component, void (T::*method)()) {
    engine::Ref<T> self(component);
    return [self, method] {
        if (self) (self.get()->*method)();
    };
}

void BuildItemRows(engine::Engine& e, GameObject* rows, ShopButtons* buttons, GameObject* hint) {
    for (int i = 0; i < 8; ++i) {
        // Two columns, filled left to right and then down. Row 5 is odd, so x is 1.5, and 5 / 2 =
        // 2 in whole numbers gives y = 0.65 - 1.1 = -0.45.
        const Vector3 at{i % 2 == 0 ? -1.5f : 1.5f, 0.65f - 0.55f * static_cast<float>(i / 2), 0};
        GameObject* row = At(e, "ShopItem" + std::to_string(i + 1), at, rows);
        Picture(row, "shop/row", kShopRow);
        auto* item = row->AddComponent<ShopItemRow>();
        item->item = static_cast<ItemButtons>(i);
        item->gcoinTabHint = hint;
        item->txtTitle = Caption(e, "Title", {-0.8f, 0, 0}, row, kItemTitles[i], 1.0f, kShopText);
        item->txtCount = Caption(e, "Count", {-0.03f, 0, 0}, row, "", 0.5f, kShopText);
        engine::Ref<ShopItemRow> self(item);
        engine::Ref<ShopButtons> tabs(buttons);
        GameObject* buy = Tapped(e, "Buy", {0.8f, 0, -0.05f}, row, "shop/buy", {1.1f, 0.4f, 0}, kShopButton, [self, tabs] {
            // Without the row the tap does nothing; without ShopButtons the purchase still goes
            // ahead. The row is reported to ShopButtons before BuyItem runs.
            if (!self) return;
            if (tabs) tabs->OnClickItem(*self->gameObject());
            self->BuyItem();
        });
        item->txtCost = Caption(e, "Cost", {0, 0, -0.05f}, buy, "", 0.95f, kShopText);
    }
}

// `shown` counts the rows placed so far, not catalogue positions, which keeps the grid free of
// gaps. Place 0 is the video at (-1.5, 0.65) and place 3 is (1.5, 0.1).
Vector3 GcoinRowPlace(int shown) {
    return {shown % 2 == 0 ? -1.5f : 1.5f, 0.65f - 0.55f * static_cast<float>(shown / 2), 0};
}

// The free video, first on the Gcoin tab, with its cover (down while the hour's wait runs) and the
// video tour's badge; returns the badge.
GameObject* BuildVideoRow(engine::Engine& e, GameObject* rows, ShopButtons* buttons, ShopController* shop) {
    GameObject* row = At(e, "ShopVideo", GcoinRowPlace(0), rows);
    Picture(row, "shop/row", kShopRow);
    auto* video = row->AddComponent<ShopVideoRow>();
    Caption(e, "Title", {-0.8f, 0, 0}, row, "FREE VIDEO", 1.0f, kShopText);
    Caption(e, "Value", {-0.03f, 0, 0}, row, "X200", 0.5f, kShopText);
    engine::Ref<ShopVideoRow> self(video);
    engine::Ref<ShopButtons> tabs(buttons);
    GameObject* watch = Tapped(e, "Buy", {0.8f, 0, -0.05f}, row, "shop/buy", {1.1f, 0.4f, 0}, kShopButton, [self, tabs] {
        if (!self) return;
        if (tabs) tabs->OnClickItem(*self->gameObject());
        self->BuyItemVideo();
    });
    Caption(e, "Cost", {0, 0, -0.05f}, watch, "WATCH", 0.95f, kShopText);
    video->button = watch->GetComponent<engine::Button>();
    GameObject* cover = At(e, "DisableVideo", {0, 0, -0.1f}, row);
    Picture(cover, "shop/row", kShopHighlight)->color = {0.2f, 0.2f, 0.25f, 1};
    // The collider runs from -1.4 to 1.4 across the row and so spans the WATCH button's 0.25 to
    // 1.35. It sits at -0.1 against the button's -0.05, in front of it, so an active cover takes
    // the taps meant for the button.
    cover->AddComponent<engine::RayCollider>()->size = {2.8f, 0.5f, 0};
    Caption(e, "Wait", {0, 0, -0.05f}, cover, "NEXT VIDEO SOON", 2.0f, kShopHighlight);
    shop->disableVideo = cover;
    GameObject* badge = At(e, "btnChildGetGcoin", {-1.05f, 0.24f, -0.1f}, row);
    Picture(badge, "shop/video_badge", kShopHighlight);
    Caption(e, "Caption", {0, 0, -0.05f}, badge, "FREE", 0.5f, kShopHighlight);
    return badge;
}

void BuildProductRows(engine::Engine& e, GameObject* rows, ShopButtons* buttons) {
    // The two arms differ (an existing vector and a temporary), so the expression yields a new
    // vector, kept alive by the const reference. The loop therefore walks a copy, which is empty
    // when there is no Purchaser, leaving just the free video on the tab.
    const auto& catalogue = Purchaser::instance ? Purchaser::instance->iapItems : std::vector<Product>{};
    int shown = 1;  // after the free video
    for (const Product& product : catalogue) {
        // Skipped before `shown` goes up, so the starter pack leaves no hole: with the pack second
        // of three products, the other two take places 1 and 2.
        if (product.kind == ProductKind::Starterpack) continue;  // sold from its own popup
        GameObject* row = At(e, product.id, GcoinRowPlace(shown++), rows);
        Picture(row, "shop/row", kShopRow);
        auto* item = row->AddComponent<ShopProductRow>();
        item->productId = product.id;
        item->txtTitle = Caption(e, "Title", {-0.8f, 0, 0}, row, "", 1.0f, kShopText);
        item->txtValue = Caption(e, "Value", {-0.03f, 0, 0}, row, "", 0.5f, kShopText);
        engine::Ref<ShopProductRow> self(item);
        engine::Ref<ShopButtons> tabs(buttons);
        GameObject* buy = Tapped(e, "Buy", {0.8f, 0, -0.05f}, row, "shop/buy", {1.1f, 0.4f, 0}, kShopButton, [self, tabs] {
            if (!self) return;
            if (tabs) tabs->OnClickItem(*self->gameObject());
            self->OnClickBuy();
        });
        item->txtCost = Caption(e, "Cost", {0, 0, -0.05f}, buy, "", 0.95f, kShopText);
    }
}

GameObject* Tab(engine::Engine& e, const std::string& name, float x, GameObject* panel, const std::string& caption) {
    GameObject* tab = Tapped(e, name, {x, 1.3f, -0.05f}, panel, "shop/tab_idle", {1.6f, 0.44f, 0}, kShopButton);
    Caption(e, "Caption", {0, 0, -0.05f}, tab, caption, 1.4f, kShopText);
    return tab;
}

GameObject* Highlight(engine::Engine& e, const std::string& name, GameObject* panel) {
    GameObject* h = At(e, name, {}, panel);
    Picture(h, "shop/marker", kShopHighlight);
    h->SetActive(false);
    return h;
}

}  // namespace

GameObject* BuildShop(engine::Engine& e, GameObject* canvas) {
    GameObject* root = At(e, "Shop", {}, canvas);
    auto* shop = root->AddComponent<ShopController>();
    GameObject* back = At(e, "imgBack", {0, 0, -0.5f}, root);
    Picture(back, "panel/curtain", kShopBack);
    back->AddComponent<engine::RayCollider>()->size = {8.54f, 4.8f, 0};
    back->SetActive(false);
    shop->imgBack = back;
    GameObject* panel = At(e, "obj_Shop", kShopClosed, root);
    Picture(panel, "shop/board", kShopBoard);
    panel->AddComponent<engine::RayCollider>()->size = {6.4f, 4.3f, 0};
    shop->objShop = panel;
    shop->openPosition = kShopOpen;
    shop->closedPosition = kShopClosed;
    Caption(e, "Title", {0, 1.88f, -0.05f}, panel, "SHOP", 1.6f, kShopText);
    Caption(e, "GcoinCaption", {-2.55f, 1.88f, -0.05f}, panel, "GCOIN", 0.8f, kShopText);
    shop->textGcoin = Caption(e, "Gcoin", {-1.65f, 1.88f, -0.05f}, panel, "0", 1.0f, kShopText);

    auto* buttons = panel->AddComponent<ShopButtons>();
    shop->buttonShop = buttons;
    buttons->iconTab = {engine::SpriteNamed("shop/tab_idle"), engine::SpriteNamed("shop/tab_on")};
    buttons->clipClicked = engine::ClipNamed("sfx/button");
    GameObject* itemTab = Tab(e, "TabItem", -1.0f, panel, "ITEMS");
    GameObject* coinTab = Tab(e, "TabGcoin", 1.0f, panel, "GCOIN");
    itemTab->GetComponent<engine::Button>()->AddListener(Call(buttons, &ShopButtons::OnClickTabBuyItem));
    coinTab->GetComponent<engine::Button>()->AddListener(Call(buttons, &ShopButtons::OnClickBuyCoin));
    buttons->imgTabItem = itemTab->GetComponent<engine::SpriteRenderer>();
    buttons->imgTabCoin = coinTab->GetComponent<engine::SpriteRenderer>();
    GameObject* hint = At(e, "FlickerGcoinTab", {1.0f, 1.3f, -0.1f}, panel);
    // The picture is a child with alpha 0, so activating the hint is not enough to make it
    // visible; its alpha has to rise as well.
    Picture(At(e, "Picture", {}, hint), "shop/hint", kShopHighlight)->color.a = 0;
    hint->SetActive(false);

    GameObject* itemRows = At(e, "ItemRows", {0, 0, -0.05f}, panel);
    GameObject* gcoinRows = At(e, "GcoinRows", {0, 0, -0.05f}, panel);
    buttons->itemRows = itemRows;
    buttons->gcoinRows = gcoinRows;
    buttons->clickItemHighlight = Highlight(e, "ClickBuyItem", panel);
    buttons->clickGcoinHighlight = Highlight(e, "ClickBuyGcoin", panel);
    BuildItemRows(e, itemRows, buttons, hint);
    GameObject* badge = BuildVideoRow(e, gcoinRows, buttons, shop);
    BuildProductRows(e, gcoinRows, buttons);
    // Switched off after its rows are in place, so the panel comes up with the item rows showing.
    gcoinRows->SetActive(false);
    Tapped(e, "Button_CloseShop", {2.95f, 1.9f, -0.1f}, panel, "shop/close", {0.44f, 0.44f, 0}, kShopButton,
           Call(buttons, &ShopButtons::OnClickOffShop));
    return badge;
}

void BuildPurchaseConfirmPanel(engine::Engine& e, GameObject* canvas) {
    GameObject* panel = At(e, "PurchaseConfirm", {0, 0, -3}, canvas);
    Picture(panel, "shop/popup", kConfirm);
    // Same size as the shop's curtain, so the question holds back taps on what lies under it until
    // it is answered.
    panel->AddComponent<engine::RayCollider>()->size = {8.54f, 4.8f, 0};
    auto* confirm = panel->AddComponent<PurchaseConfirmPanel>();
    confirm->question = Caption(e, "Question", {0, 0.45f, -0.05f}, panel, "", 4.0f, kConfirmText);
    engine::Ref<PurchaseConfirmPanel> self(confirm);
    GameObject* buy = Tapped(e, "Buy", {-1.0f, -0.6f, -0.05f}, panel, "shop/buy", {1.1f, 0.4f, 0}, kConfirmButton, [self] {
        if (self) self->Answer(true);
    });
    Caption(e, "Caption", {0, 0, -0.05f}, buy, "BUY", 0.9f, kConfirmText);
    GameObject* cancel = Tapped(e, "Cancel", {1.0f, -0.6f, -0.05f}, panel, "shop/cancel", {1.1f, 0.4f, 0}, kConfirmButton,
                                [self] {
                                    if (self) self->Answer(false);
                                });
    Caption(e, "Caption", {0, 0, -0.05f}, cancel, "CANCEL", 0.9f, kConfirmText);
    panel->SetActive(false);
}

void BuildMenuShopButtons(engine::Engine& e, GameObject* canvas, GameObject* buttonGroup) {
    // The group may arrive hidden, and buttons added to an inactive parent would not show.
    buttonGroup->SetActive(true);
    Tapped(e, "ButtonShop", {-3.85f, -2.0f, -0.1f}, buttonGroup, "hud/shop", {0.5f, 0.5f, 0}, kMenuButtonOrder, [] {
        // The controller is looked up at the tap, not while building, so the menu can be built
        // before the shop exists.
        if (ShopController::instance) ShopController::instance->OnOffShop(true);
    });
    // Made without a listener because the popup it opens does not exist yet; Show is attached near
    // the end, after StarterPackPopup has been created.
    GameObject* packButton = Tapped(e, "ButtonStarterPack", {-2.95f, -2.0f, -0.1f}, buttonGroup, "shop/tab_on",
                                    {1.2f, 0.44f, 0}, kMenuButtonOrder);
    packButton->SetLocalScale({0.75f, 1, 1});
    packButton->AddComponent<engine::CanvasGroup>();
    Caption(e, "Caption", {0, 0, -0.05f}, packButton, "STARTER", 1.0f, kMenuButtonOrder);

    GameObject* popup = At(e, "UIStarterPack", {0, 0, -2}, canvas);
    Picture(popup, "shop/popup", kConfirm);
    popup->AddComponent<engine::RayCollider>()->size = {8.54f, 4.8f, 0};
    auto* pack = popup->AddComponent<StarterPackPopup>();
    pack->productId = kStarterPackId;
    pack->starterPackButton = packButton;
    Caption(e, "Title", {0, 0.85f, -0.05f}, popup, "STARTER PACK", 3.6f, kConfirmText);
    Caption(e, "Contents", {0, 0.3f, -0.05f}, popup, "No ads + 20000 Gcoin", 3.6f, kConfirmText);
    // Read once while building; without a Purchaser the caption stays blank, and nothing here
    // updates it later.
    const std::string price = Purchaser::instance ? Purchaser::instance->GetCost(kStarterPackId) : "";
    Caption(e, "Price", {0, -0.15f, -0.05f}, popup, price, 3.6f, kConfirmText);
    GameObject* buy = Tapped(e, "Buy", {-1.0f, -0.7f, -0.05f}, popup, "shop/buy", {1.1f, 0.4f, 0}, kConfirmButton,
                             Call(pack, &StarterPackPopup::OnClickBuy));
    Caption(e, "Caption", {0, 0, -0.05f}, buy, "BUY", 0.9f, kConfirmText);
    GameObject* close = Tapped(e, "Close", {1.0f, -0.7f, -0.05f}, popup, "shop/cancel", {1.1f, 0.4f, 0}, kConfirmButton,
                               Call(pack, &StarterPackPopup::OnClickClose));
    Caption(e, "Caption", {0, 0, -0.05f}, close, "CLOSE", 0.9f, kConfirmText);
    packButton->GetComponent<engine::Button>()->AddListener(Call(pack, &StarterPackPopup::Show));
    popup->SetActive(false);
    // Runs after productId and starterPackButton are set and the popup is hidden; a call placed
    // earlier could find them unset.
    pack->CheckBuyStarterPack();
}
