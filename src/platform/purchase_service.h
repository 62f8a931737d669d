#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A product as the application store knows it.
struct StoreProduct {
    std::string id;
    int kind = 0;  // 0 consumable, 1 non-consumable, 2 subscription
    bool availableToPurchase = true;
    std::string localizedPrice;  // empty when the store cannot show one
};

// A purchase the store has confirmed; it stays pending until the game reports it delivered.
struct StoreTransaction {
    std::string transactionId;
    std::string productId;
    bool restored = false;
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // A confirmed purchase, also one left pending by an earlier run, or the store's retry of one.
    virtual void ProcessPurchase(const StoreTransaction& transaction) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

// The application store's in-app purchasing. Answers come through the listener on the main loop
// (from Update), never inside the call that asked.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    virtual void Initialize(std::vector<StoreProduct> products, PurchaseListener* listener) = 0;
    // The product with this id, or nullptr.
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // The game has stored what the transaction grants: the store stops delivering it.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Delivers again every non-consumable the account owns, marked restored, then answers whether
    // the store could look the account up.
    virtual void RestoreTransactions(std::function<void(bool ok)> done) = 0;
    virtual void Update() = 0;
};

}  // namespace engine
