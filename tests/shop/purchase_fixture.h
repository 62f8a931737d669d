#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/purchase_service.h"
#include "shop/product.h"

// The catalogue the purchase tests buy from: a Gcoin pack of 100 and ad removal.
inline std::vector<Product> TestCatalogue() {
    return {{"test.pack", "Pack", ProductKind::Coin, 100, 0, 0.99f},
            {"test.noads", "No ads", ProductKind::RemoveAds, 0, 1, 1.99f}};
}

// A store between the Purchaser and a real one that lets a test see, and stop at, each confirmation.
class WatchedStore final : public engine::PurchaseService, public engine::PurchaseListener {
public:
    explicit WatchedStore(std::shared_ptr<engine::PurchaseService> inner) : inner_(std::move(inner)) {}

    std::function<void(const engine::StoreTransaction&)> onConfirmation;  // before the game hears of it
    std::function<void(const engine::StoreTransaction&)> onDelivered;     // after the game handled it
    int deliveries = 0;

    void Initialize(std::vector<engine::StoreProduct> products, engine::PurchaseListener* listener) override {
        listener_ = listener;
        inner_->Initialize(std::move(products), this);
    }
    const engine::StoreProduct* FindProduct(const std::string& id) const override { return inner_->FindProduct(id); }
    void InitiatePurchase(const std::string& id) override { inner_->InitiatePurchase(id); }
    void ConfirmPendingPurchase(const std::string& id) override { inner_->ConfirmPendingPurchase(id); }
    void RestoreTransactions(std::function<void(bool ok)> done) override { inner_->RestoreTransactions(std::move(done)); }
    void Update() override { inner_->Update(); }

    void OnInitialized() override { listener_->OnInitialized(); }
    void OnInitializeFailed(const std::string& reason) override { listener_->OnInitializeFailed(reason); }
    void ProcessPurchase(const engine::StoreTransaction& t) override {
        if (onConfirmation) onConfirmation(t);
        listener_->ProcessPurchase(t);
        ++deliveries;
        if (onDelivered) onDelivered(t);
    }
    void OnPurchaseFailed(const std::string& id, const std::string& reason) override { listener_->OnPurchaseFailed(id, reason); }

private:
    std::shared_ptr<engine::PurchaseService> inner_;
    engine::PurchaseListener* listener_ = nullptr;
};
