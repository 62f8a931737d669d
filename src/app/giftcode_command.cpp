/*
 * Redeems one gift code on a save by driving the real menu headless, then prints the outcome as
 * JSON. RunGiftCodeCommand parses the words and finds the content; Run loads the remote
 * configuration's content, opens the save and starts the outside services; Redeem steps the menu
 * through the popup. Used and unknown codes are normal results with exit 0, while bad arguments
 * give 2 and exceptions 1.
 */
#include "app/giftcode_command.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <thread>

#include "app/data_folder.h"
#include "bots/gift_code_player.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "progress/inventory.h"
#include "rewards/gift_codes.h"
#include "rewards/remote_config.h"
#include "scenes/content_dir.h"
#include "scenes/content_error.h"
#include "scenes/outside_services.h"

namespace {

const char* kUsage =
    "usage: roadguard giftcode CODE [--data-dir DIR] [--remote-config URL] [--content DIR]\n"
    "Types a gift code into the menu's gift-code popup on a save, as a player would, and prints one\n"
    "JSON object:\n"
    "code, result (\"paid\", \"used\" or \"unknown\"), gcoinBefore, gcoinAfter. Exit 0 for each result.\n"
    "  --data-dir DIR        the save (default: the player's, in $XDG_DATA_HOME/roadguard)\n"
    "  --remote-config URL   where the gift-code list is fetched from (http, https or file;\n"
    "                        default: the address in content/remote_config.json)\n";

// Frames are cheap; between them the fetch thread gets the time to answer.
constexpr auto kFramePause = std::chrono::milliseconds(5);
// Added to the configured timeout, so with a timeout of 5 seconds WaitForList gives up after 7.
constexpr auto kGrace = std::chrono::seconds(2);

// An empty dataDir selects the player's save, an empty contentDir is filled in before Run, and an
// unset remoteConfig means the flag was not given.
struct GiftCodeOptions {
    std::string code;
    std::filesystem::path dataDir, contentDir;
    std::optional<std::string> remoteConfig;
};

// The first word is the code whatever it looks like, even if it starts with dashes; flag and value
// pairs follow from the second word on.
std::optional<std::string> Parse(const std::vector<std::string>& args, GiftCodeOptions& o) {
    if (args.empty()) return "the code is required";
    o.code = args[0];
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string& flag = args[i];
        if (flag != "--data-dir" && flag != "--remote-config" && flag != "--content") return "unknown option " + flag;
        if (i + 1 >= args.size()) return flag + " needs a value";
        const std::string& value = args[i + 1];
        if (value.empty()) return "bad value for " + flag + ": \"\"";
        if (flag == "--data-dir") o.dataDir = value;
        if (flag == "--content") o.contentDir = value;
        if (flag == "--remote-config") o.remoteConfig = value;
    }
    return std::nullopt;
}

const char* ResultName(GiftCodes::Result result) {
    switch (result) {
        case GiftCodes::Result::paid: return "paid";
        case GiftCodes::Result::used: return "used";
        case GiftCodes::Result::unknown: return "unknown";
    }
    // For a value outside the three results; the switch has no default.
    return "";
}

// Runs frames until the remote configuration has answered, or its wait is over.
void WaitForList(MenuRun& menu, std::chrono::milliseconds timeout) {
    // A steady clock, so a change of the system time cannot shorten or stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout + kGrace;
    // The instance is tested first because it may still be null while the frames run. Running out
    // of time is no error here: the code is then typed in all the same, with whatever list the
    // game has.
    while (!(RemoteConfig::instance && RemoteConfig::instance->isFetched) && std::chrono::steady_clock::now() < deadline) {
        menu.run().RunFrame();
        std::this_thread::sleep_for(kFramePause);
    }
    menu.run().RunFrames(2);
}

// The order matters: the menu has to be up before the popup can open, the balance is read before
// the code can pay, and the list gets its time before the code is confirmed. If a code pays 500 on
// a balance of 200, the object shows 200 and 700.
nlohmann::ordered_json Redeem(const GiftCodeOptions& o, const RemoteConfigContent& remote,
                              std::shared_ptr<engine::SettingsStore> store) {
    MenuRun menu(std::move(store), o.contentDir);
    if (!menu.RunToMenu()) throw std::runtime_error("the menu did not come up");
    const int before = Inventory::GetCoin();
    OpenGiftCodePopup(menu);
    WaitForList(menu, remote.limits.timeout);
    TypeGiftCode(menu, o.code);
    const GiftCodes::Result result = ConfirmGiftCode(menu);
    nlohmann::ordered_json j;
    j["code"] = o.code;
    j["result"] = ResultName(result);
    j["gcoinBefore"] = before;
    j["gcoinAfter"] = Inventory::GetCoin();
    return j;
}

int Run(const GiftCodeOptions& o, std::ostream& out) {
    // Loaded before the data folder is settled, so bad content ends the command before any folder
    // is made.
    const RemoteConfigContent remote = LoadRemoteConfigContent(o.contentDir / "remote_config.json");
    const DataFolder data(o.dataDir, DataFolder::Default::playerSave);
    nlohmann::ordered_json j;
    {
        // The services live in this inner block, started before the save is opened and gone before
        // the result is printed. Ads are set to nofill, as redeeming a code needs none.
        const OutsideServices services(remote, o.remoteConfig, engine::AdsAnswer::nofill);
        j = Redeem(o, remote, engine::SqliteSettingsStore::Open(data.path() / engine::SqliteSettingsStore::kFileName));
    }
    // A code is any bytes; bytes that are not UTF-8 are shown replaced.
    out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return 0;
}

}  // namespace

int RunGiftCodeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help counts only as the first word, in the code's place; further on Parse refuses it as an
    // unknown option.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return 0;
    }
    GiftCodeOptions o;
    if (const auto problem = Parse(args, o)) {
        err << "roadguard giftcode: " << *problem << '\n' << kUsage;
        return 2;
    }
    // Has to be set before Run, which builds the path of remote_config.json from it.
    if (o.contentDir.empty()) o.contentDir = FindContentDir();
    try {
        return Run(o, out);
    } catch (const ContentError& e) {
        err << "roadguard giftcode: bad content:\n" << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "roadguard giftcode: " << e.what() << '\n';
    }
    // Only a caught exception leads here; a printed result has already returned 0.
    engine::PlayerPrefs::Use(nullptr);
    return 1;
}
