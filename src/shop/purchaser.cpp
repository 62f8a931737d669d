/*
 * Carries a store purchase from the shop's request to a stored grant. Start hands the catalogue to
 * the service, Update drives the service, and the service answers through the listener methods.
 * BuyProduct keeps the caller's callback and starts the purchase; ProcessPurchase later turns the
 * transaction into settings entries, writes them together, runs the callback and confirms. Buying
 * and restoring both need OnInitialized to have come first.
 */
#include "shop/purchaser.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "platform/engine.h"
#include "platform/format.h"
#include "platform/local_purchase_service.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/single_instance.h"
#include "platform/utf8.h"
#include "progress/inventory.h"
#include "progress/inventory_keys.h"
#include "services/ads.h"

engine::Ref<Purchaser> Purchaser::instance;

namespace {

using engine::PlayerPrefs;
using engine::PrefEntry;

// Kept inside a function so that it exists at the first call, whatever the order in which static
// objects are set up. Awake copies the pointer and leaves it here, so a later Purchaser gets the
// same service.
std::shared_ptr<engine::PurchaseService>& NextService() {
    static std::shared_ptr<engine::PurchaseService> service;
    return service;
}

// Adds in 64 bits because int overflow is undefined: 2147483600 plus 100 gives INT_MAX, not a
// negative balance.
int SaturatedSum(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(a) + b, INT_MIN, INT_MAX));
}

// The entry holds the new balance, not the change: 500 owned and 200 granted gives 700. It must be
// written before the balance changes again, or that change is lost.
PrefEntry MoreCoin(int gcoin) { return {InventoryKeys::coin, SaturatedSum(Inventory::GetCoin(), gcoin)}; }

}  // namespace

// Read in Awake, so a Purchaser that is already awake keeps the service it has.
void Purchaser::UseService(std::shared_ptr<engine::PurchaseService> service) { NextService() = std::move(service); }

// The catalogue is set after the component exists, and InitializePurchasing reads it from Start.
// With a live instance the argument is ignored.
Purchaser& Purchaser::Ensure(engine::Engine& e, const std::vector<Product>& catalogue) {
    if (instance) return *instance;
    auto* purchaser = e.CreateObject("Purchaser")->AddComponent<Purchaser>();
    purchaser->iapItems = catalogue;
    return *purchaser;
}

void Purchaser::Awake() {
    // A turned-down duplicate leaves with service_ still null; the instance check in Start and the
    // null check in Update keep it idle.
    if (!engine::KeepSingleInstance(this, instance)) return;
    service_ = NextService();
    if (!service_) service_ = std::make_shared<engine::LocalPurchaseService>(engine::PurchaseAnswer::Ask, std::nullopt);
}

void Purchaser::Start() {
    if (instance.get() == this && !IsInitialized()) InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
    std::vector<engine::StoreProduct> products;
    for (const Product& item : iapItems) {
        engine::Log::Info("IAP init id =" + item.id);
        products.push_back({item.id, item.storeKind, true, "$" + engine::FormatFloat(item.price)});
    }
    // Passing this object as the listener is what brings the service's answers to the On...
    // methods and ProcessPurchase.
    service_->Initialize(std::move(products), this);
}

void Purchaser::Update() {
    if (service_) service_->Update();
}

void Purchaser::OnInitialized() {
    engine::Log::Info("OnInitialized: PASS");
    initialized_ = true;
}

void Purchaser::OnInitializeFailed(const std::string& reason) {
    engine::Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
}

// One callback is held at a time, so a new call replaces the earlier one.
void Purchaser::BuyProduct(const std::string& id, std::function<void()> callback) {
    onItemPurchased_ = std::move(callback);
    if (FindCatalogueProduct(id)) BuyProductID(id);
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Log::Info("BuyProductID FAIL. Not initialized.");
        lastFailure_ = "not initialized";
        return;
    }
    // The service's own list decides here: a product of the catalogue may still be unknown to the
    // store or not on sale.
    const engine::StoreProduct* product = service_->FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        engine::Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        lastFailure_ = "not available";
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '" + productId + "'");
    // Both are set before the call, so an answer given inside InitiatePurchase finds the purchase
    // marked as started, and a failure reason it stores is not cleared afterwards.
    purchaseStarted_ = true;
    lastFailure_.clear();
    service_->InitiatePurchase(productId);
}

// The pointer leads into iapItems and holds only until that vector changes. Of two products with
// the same id, the first is found.
const Product* Purchaser::FindCatalogueProduct(const std::string& id) const {
    const auto it = std::find_if(iapItems.begin(), iapItems.end(), [&](const Product& p) { return p.id == id; });
    return it == iapItems.end() ? nullptr : &*it;
}

float Purchaser::GetCostCatalog(const std::string& id) const {
    const Product* product = FindCatalogueProduct(id);
    return product ? product->price : kMissingPrice;
}

std::string Purchaser::GetCost(const std::string& id) const {
    // The store's text is used only once the service is ready and the text is neither empty nor
    // malformed UTF-8. For an id in neither list the price comes from kMissingPrice.
    const engine::StoreProduct* product = IsInitialized() ? service_->FindProduct(id) : nullptr;
    if (product && !product->localizedPrice.empty() && engine::IsValidUtf8(product->localizedPrice))
        return product->localizedPrice;
    return "$" + engine::FormatFloat(GetCostCatalog(id));
}

// A restored transaction gives back what is owned for good (ad removal and the pack's mark),
// never its Gcoin again.
std::vector<PrefEntry> Purchaser::GrantOf(const Product& product, const engine::StoreTransaction& t) {
    std::vector<PrefEntry> entries;
    switch (product.kind) {
        case ProductKind::Coin:
            entries.push_back(MoreCoin(product.value));
            break;
        case ProductKind::Item:
            // An Item product raises all six stocks by its value: with value 3, a stock of 2
            // becomes 5.
            for (int i = 0; i < 6; ++i) {
                const auto item = static_cast<ItemButtons>(i);
                entries.push_back({Inventory::GetNameItem(item), SaturatedSum(Inventory::GetNumberItem(item), product.value)});
            }
            break;
        case ProductKind::RemoveAds:
            entries.push_back({Ads::kRemoveAdsKey, 1});
            break;
        case ProductKind::Starterpack:
            entries.push_back({Ads::kRemoveAdsKey, 1});
            entries.push_back({"BuyStarterPack", 1});
            if (!t.restored) entries.push_back(MoreCoin(product.value));
            break;
    }
    // For transaction "T1" the key is "PurchaseT1". Being in the same list as the grant, the
    // record is written by the same SetAll.
    entries.push_back({kRecordPrefix + t.transactionId, product.id});
    return entries;
}

// A transaction whose record exists skips the grant but is still confirmed. A restored one passes
// even with its record, so that a pack's ad removal and mark are written again.
void Purchaser::ProcessPurchase(const engine::StoreTransaction& t) {
    const Product* product = FindCatalogueProduct(t.productId);
    const bool granted = PlayerPrefs::HasKey(kRecordPrefix + t.transactionId);
    if (product && (!granted || t.restored)) {
        engine::Log::Info("ProcessPurchase: PASS. Product: '" + t.productId + "'");
        PlayerPrefs::SetAll(GrantOf(*product, t));
        // Two restored transactions of one product list its title once.
        if (t.restored && restoring_ && std::find(restored_.begin(), restored_.end(), product->title) == restored_.end())
            restored_.push_back(product->title);
        // The grant is stored; the banner goes at once.
        if (Ads::instance && Ads::IsRemoveAds()) Ads::instance->RemoveAds();
        // Only a purchase asked for in this run has a caller waiting for it.
        if (purchaseStarted_ && !t.restored && !granted && onItemPurchased_) {
            // Cleared before the callback, so that one started purchase runs it at most once.
            purchaseStarted_ = false;
            onItemPurchased_();
        }
    }
    service_->ConfirmPendingPurchase(t.transactionId);
}

void Purchaser::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    engine::Log::Info("OnPurchaseFailed: FAIL. Product: '" + productId + "', PurchaseFailureReason: " + reason);
    // A transaction that arrives after the failure is still granted, but no longer runs the
    // waiting callback.
    purchaseStarted_ = false;
    lastFailure_ = reason;
}

void Purchaser::RestorePurchases(std::function<void(const RestoreOutcome&)> onDone) {
    if (!IsInitialized()) {
        engine::Log::Info("RestorePurchases FAIL. Not initialized.");
        if (onDone) onDone({});
        return;
    }
    engine::Log::Info("RestorePurchases started ...");
    restoring_ = true;
    restored_.clear();
    // Restored transactions must reach ProcessPurchase before this answer, because titles are
    // gathered only while restoring_ is set. The Ref shows whether the Purchaser still exists by
    // then.
    service_->RestoreTransactions([self = engine::Ref<Purchaser>(this), onDone = std::move(onDone)](bool ok) {
        if (!self) return;
        engine::Log::Info(std::string("RestorePurchases continuing: ") + (ok ? "True" : "False") +
                          ". If no further messages, no purchases available to restore.");
        self->restoring_ = false;
        // The exchange hands the titles over and leaves restored_ empty.
        RestoreOutcome outcome{ok ? RestoreOutcome::Status::Done : RestoreOutcome::Status::Failed, std::exchange(self->restored_, {})};
        if (onDone) onDone(outcome);
    });
}
