#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "platform/purchase_service.h"

namespace engine {

// How the local store answers a purchase.
enum class PurchaseAnswer { Ask, Approve, Decline, Fail };

// "approve", "decline" or "fail"; none for anything else.
std::optional<PurchaseAnswer> ParsePurchaseAnswer(const std::string& text);

// The store of a machine without an application store. Its account (the transactions confirmed
// but not yet delivered, the non-consumables owned, the next transaction number) is a small file
// in the save folder, replaced whole and synced on every change, so a confirmation survives the
// game being killed before it stored the grant; with no file it lives in memory. Ask hands each
// purchase to `ask` (the window's confirmation panel), which answers true to buy.
class LocalPurchaseService final : public PurchaseService {
public:
    using Asker = std::function<void(const std::string& productId, std::function<void(bool buy)> answer)>;

    LocalPurchaseService(PurchaseAnswer answer, std::optional<std::filesystem::path> accountFile);

    void SetAsker(Asker ask) { ask_ = std::move(ask); }
    void Initialize(std::vector<StoreProduct> products, PurchaseListener* listener) override;
    const StoreProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool ok)> done) override;
    void Update() override;

    // Transactions confirmed and not yet reported delivered.
    const std::vector<StoreTransaction>& Pending() const { return pending_; }
    // Transactions are numbered local-1, local-2, ...: this is the number the next one gets.
    long long NextTransactionNumber() const { return nextNumber_; }

private:
    void Approve(const std::string& productId);
    void Load();
    void Save() const;

    PurchaseAnswer answer_;
    std::optional<std::filesystem::path> file_;
    Asker ask_;
    PurchaseListener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
    std::vector<StoreTransaction> pending_;
    std::map<std::string, std::string> owned_;  // product id -> its transaction
    long long nextNumber_ = 1;
    std::deque<std::function<void()>> answers_;
};

}  // namespace engine
