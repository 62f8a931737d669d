// Buys the test Gcoin pack without end for the purchase kill test, through the local store whose
// account lives beside the save. For each transaction it writes to stdout, as raw ints, the
// transaction's number when the store confirms it (before the grant) and its negative once the
// grant is stored. With "die-at-confirmation" it kills itself at the first confirmation it sees.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/headless/headless_runner.h"
#include "platform/local_purchase_service.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "shop/purchase_fixture.h"
#include "shop/purchaser.h"

namespace {

bool Report(int value) { return ::write(STDOUT_FILENO, &value, sizeof value) == static_cast<ssize_t>(sizeof value); }

int Number(const engine::StoreTransaction& t) { return std::stoi(t.transactionId.substr(std::string("local-").size())); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: purchase_buyer DIR run|die-at-confirmation\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool dieAtConfirmation = std::string(argv[2]) == "die-at-confirmation";
    try {
        engine::PlayerPrefs::Use(engine::SqliteSettingsStore::Open(dir + "/" + engine::SqliteSettingsStore::kFileName));
        auto local = std::make_shared<engine::LocalPurchaseService>(engine::PurchaseAnswer::Approve, dir + "/purchases.account");
        auto store = std::make_shared<WatchedStore>(local);
        bool stop = false;
        store->onConfirmation = [&](const engine::StoreTransaction& t) {
            if (!Report(Number(t))) stop = true;
            if (dieAtConfirmation) ::raise(SIGKILL);
        };
        store->onDelivered = [&](const engine::StoreTransaction& t) {
            if (!Report(-Number(t))) stop = true;
        };
        Purchaser::UseService(store);
        engine::HeadlessRunner run;
        Purchaser::Ensure(run.engine(), TestCatalogue());
        run.RunFrames(2);
        while (!stop) {
            Purchaser::instance->BuyProduct("test.pack", [] {});
            run.RunFrame();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "purchase_buyer: %s\n", e.what());
        return 2;
    }
    return 0;
}
