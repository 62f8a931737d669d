/*
 * Plays the store on this machine by keeping an account and answering purchases itself. Results
 * are not reported from inside the requesting call: they are queued in answers_ as closures, and
 * Update runs them. An approved purchase enters pending_, is saved, and stays there until
 * ConfirmPendingPurchase removes it. Initialize has to come before results can flow, since it sets
 * the listener the closures call and Update waits for.
 */
#include "platform/local_purchase_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace engine {

namespace {

// Compared with StoreProduct::kind in Approve; products of this kind also enter owned_, which
// RestoreTransactions replays.
constexpr int kNonConsumable = 1;

void WriteAll(int fd, const std::string& text, const std::filesystem::path& file) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text: if 60 of 100 bytes go out, the next turn starts at
        // offset 60 with 40 left.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) throw std::runtime_error("cannot write " + file.string());
        done += static_cast<std::size_t>(n);
    }
}

// The new contents go to a side file that is synced and then renamed over the old one, so a kill
// leaves either the old account or the new one, never half of one.
void ReplaceFile(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path side = file.string() + ".new";
    const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + side.string());
    WriteAll(fd, text, side);
    ::fsync(fd);
    ::close(fd);
    std::filesystem::rename(side, file);
    // The rename is a change to the folder, so the folder is synced too; if it cannot be opened,
    // this step is skipped.
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

std::optional<PurchaseAnswer> ParsePurchaseAnswer(const std::string& text) {
    if (text == "approve") return PurchaseAnswer::Approve;
    if (text == "decline") return PurchaseAnswer::Decline;
    if (text == "fail") return PurchaseAnswer::Fail;
    return std::nullopt;
}

LocalPurchaseService::LocalPurchaseService(PurchaseAnswer answer, std::optional<std::filesystem::path> accountFile)
    : answer_(answer), file_(std::move(accountFile)) {
    Load();
}

// Reads what Save writes, such as "next 4", "pending local-3 coins" and "owned noads local-2";
// note that pending puts the transaction first and owned the product. A missing file yields no
// lines, so numbering starts at 1.
void LocalPurchaseService::Load() {
    if (!file_) return;
    std::ifstream in(*file_);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string what, a, b;
        words >> what >> a >> b;
        if (what == "next") nextNumber_ = std::stoll(a);
        if (what == "pending") pending_.push_back({a, b, false});
        if (what == "owned") owned_[a] = b;
    }
}

void LocalPurchaseService::Save() const {
    if (!file_) return;
    std::ostringstream out;
    out << "next " << nextNumber_ << '\n';
    for (const StoreTransaction& t : pending_) out << "pending " << t.transactionId << ' ' << t.productId << '\n';
    for (const auto& [product, transaction] : owned_) out << "owned " << product << ' ' << transaction << '\n';
    ReplaceFile(*file_, out.str());
}

void LocalPurchaseService::Initialize(std::vector<StoreProduct> products, PurchaseListener* listener) {
    products_ = std::move(products);
    listener_ = listener;
    answers_.push_back([this] {
        listener_->OnInitialized();
        // As an application store does, purchases left undelivered by an earlier run come again.
        for (const StoreTransaction& t : pending_) listener_->ProcessPurchase(t);
    });
}

// The pointer leads into products_ and holds until Initialize replaces that list; an unknown id
// gives null.
const StoreProduct* LocalPurchaseService::FindProduct(const std::string& id) const {
    for (const StoreProduct& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

void LocalPurchaseService::InitiatePurchase(const std::string& productId) {
    switch (answer_) {
        case PurchaseAnswer::Approve:
            Approve(productId);
            return;
        case PurchaseAnswer::Decline:
            // The id is captured by value because the closure runs after this call has returned.
            answers_.push_back([this, productId] { listener_->OnPurchaseFailed(productId, "UserCancelled"); });
            return;
        case PurchaseAnswer::Fail:
            answers_.push_back([this, productId] { listener_->OnPurchaseFailed(productId, "PaymentDeclined"); });
            return;
        case PurchaseAnswer::Ask:
            break;
    }
    // With nobody to ask, the purchase fails at once instead of waiting for an answer that cannot
    // come.
    if (!ask_) {
        answers_.push_back([this, productId] { listener_->OnPurchaseFailed(productId, "PurchasingUnavailable"); });
        return;
    }
    ask_(productId, [this, productId](bool buy) {
        if (buy) {
            Approve(productId);
        } else {
            answers_.push_back([this, productId] { listener_->OnPurchaseFailed(productId, "UserCancelled"); });
        }
    });
}

// The confirmation is on disk before the game hears of it.
void LocalPurchaseService::Approve(const std::string& productId) {
    // With nextNumber_ at 4 this makes "local-4" and leaves 5 for Save to store, so a restart does
    // not reuse the number.
    const StoreTransaction t{"local-" + std::to_string(nextNumber_++), productId, false};
    pending_.push_back(t);
    const StoreProduct* product = FindProduct(productId);
    // An id missing from the product list is still bought, but not recorded as owned.
    if (product && product->kind == kNonConsumable) owned_[productId] = t.transactionId;
    Save();
    answers_.push_back([this, t] { listener_->ProcessPurchase(t); });
}

void LocalPurchaseService::ConfirmPendingPurchase(const std::string& transactionId) {
    const auto before = pending_.size();
    std::erase_if(pending_, [&](const StoreTransaction& t) { return t.transactionId == transactionId; });
    // An unknown or already confirmed id removes nothing and so costs no disk write. owned_ is
    // untouched, which keeps a delivered product restorable.
    if (pending_.size() != before) Save();
}

void LocalPurchaseService::RestoreTransactions(std::function<void(bool ok)> done) {
    for (const auto& [product, transaction] : owned_) {
        // Restored items keep their first transaction id, carry true as the last field and do not
        // enter pending_.
        const StoreTransaction t{transaction, product, true};
        answers_.push_back([this, t] { listener_->ProcessPurchase(t); });
    }
    // Queued last, so done runs after the deliveries above.
    if (done) answers_.push_back([done = std::move(done)] { done(true); });
}

void LocalPurchaseService::Update() {
    if (!listener_) return;
    // The queue is emptied before it is run, so answers added by a callback wait for the next
    // Update and do not disturb this loop.
    auto due = std::exchange(answers_, {});
    for (auto& answer : due) answer();
}

}  // namespace engine
