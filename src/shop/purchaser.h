#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/purchase_service.h"
#include "platform/settings_store.h"
#include "shop/product.h"

namespace engine {
class Engine;
}

// The one gateway to the store's in-app purchasing. A confirmed purchase is granted from the
// catalogue and recorded under its transaction id in one write of the settings store, and only
// then reported delivered; so a transaction that comes again (the store's retry, or a start after a
// kill between confirmation and grant) finds its record and grants nothing twice.
class Purchaser : public engine::Behaviour<Purchaser>, public engine::PurchaseListener {
public:
    static constexpr const char* kRecordPrefix = "Purchase";
    static constexpr float kMissingPrice = 0.99f;
    static engine::Ref<Purchaser> instance;

    // The service the next Purchaser uses (by default a local store that asks nobody and fails).
    static void UseService(std::shared_ptr<engine::PurchaseService> service);
    // The live Purchaser, made (and kept across scenes) when there is none.
    static Purchaser& Ensure(engine::Engine& e, const std::vector<Product>& catalogue);

    std::vector<Product> iapItems;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsInitialized() const { return initialized_; }
    // Starts the purchase of the catalogue's product `id`; `callback` runs once it is granted.
    void BuyProduct(const std::string& id, std::function<void()> callback);
    // What a restore gave back: whether the store answered, and the titles of what it restored.
    struct RestoreOutcome {
        enum class Status { NotReady, Failed, Done } status = Status::NotReady;
        std::vector<std::string> restored;
    };
    void RestorePurchases(std::function<void(const RestoreOutcome&)> onDone = {});
    const Product* FindCatalogueProduct(const std::string& id) const;
    float GetCostCatalog(const std::string& id) const;
    // The store's price text, or "$" and the catalogue's price when the store has none to show.
    std::string GetCost(const std::string& id) const;
    // The settings a product's grant writes, its record included.
    static std::vector<engine::PrefEntry> GrantOf(const Product& product, const engine::StoreTransaction& t);

    // The failure of the last purchase started, for the shop's message; empty after a grant.
    const std::string& lastFailure() const { return lastFailure_; }

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    void ProcessPurchase(const engine::StoreTransaction& transaction) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

private:
    void InitializePurchasing();
    void BuyProductID(const std::string& productId);

    std::shared_ptr<engine::PurchaseService> service_;
    bool initialized_ = false;
    bool purchaseStarted_ = false;
    std::function<void()> onItemPurchased_;
    std::string lastFailure_;
    bool restoring_ = false;
    std::vector<std::string> restored_;
};
