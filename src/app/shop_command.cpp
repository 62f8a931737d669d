/*
 * Makes one purchase in a headless run of the game and prints the result as a line of JSON. The
 * arguments become a ShopOptions, a menu run is started on the save itself, and taps on the shop
 * or the upgrade panel do the buying. Whether it worked is judged by comparing saved values from
 * before and after the taps, not by reading a reply from the screen. The purchase service is
 * global: it is set before the menu run starts and reset on the ways out after that.
 */
#include "app/shop_command.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/data_folder.h"
#include "bots/menu_run.h"
#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "gameplay_ui/upgrade_panel.h"
#include "platform/local_purchase_service.h"
#include "platform/player_prefs.h"
#include "platform/sqlite_settings_store.h"
#include "progress/game_data.h"
#include "progress/inventory.h"
#include "scenes/content_dir.h"
#include "scenes/content_error.h"
#include "shop/purchaser.h"
#include "shop/shop_controller.h"

namespace {

// The ranges shown here are repeated as numbers in Parse, so the two have to change together.
const char* kUsage =
    "usage: roadguard shop buy item N | upgrade K | product ID [--data-dir DIR]\n"
    "                          [--purchases approve|decline|fail] [--content DIR]\n"
    "Opens the shop (or, for an upgrade, a match's upgrade panel on gun kind K) headless on the save\n"
    "and taps through it as a player would, then prints what happened as one JSON object.\n"
    "  item N           item 1..8 from the item tab, for Gcoin\n"
    "  upgrade K        one permanent level of gun kind 1..6, for Gcoin\n"
    "  product ID       a product of content/products.json from the Gcoin tab, through the local store\n"
    "  --purchases A    how the local store answers a purchase (default approve)\n"
    "  --data-dir DIR   the save (default: a fresh one, removed afterwards)\n";

// Frames run after each tap or scene load, so that the next lookup finds the new panel and the
// purchase has taken effect before values are compared.
constexpr int kSettleFrames = 60;

// `target` keeps the text as typed, for messages, the report and product lookup. `number` is set
// only for items and upgrades and stays 0 for a product.
struct ShopOptions {
    std::string kind;  // item, upgrade, product
    std::string target;
    int number = 0;
    std::filesystem::path dataDir, contentDir;
    engine::PurchaseAnswer answer = engine::PurchaseAnswer::Approve;
};

// At most two digits get through, so std::stoi can neither throw nor overflow. Signs and spaces
// are refused; "08" counts as 8, and "12" passes the digit test but fails a range of 1 to 8.
bool ParseIndex(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    return value >= low && value <= high;
}

// Reads flags in pairs, a name and then its value, so a name at the very end is reported as
// lacking one. A known flag with a value that does not fit falls through to the "bad value"
// branch; an empty folder name ends there too. A repeated flag overwrites the earlier one.
std::optional<std::string> ParseFlags(const std::vector<std::string>& flags, ShopOptions& o) {
    for (std::size_t i = 0; i < flags.size(); i += 2) {
        const std::string& flag = flags[i];
        if (i + 1 >= flags.size()) return flag + " needs a value";
        const std::string& value = flags[i + 1];
        if (flag == "--data-dir" && !value.empty()) {
            o.dataDir = value;
        } else if (flag == "--content" && !value.empty()) {
            o.contentDir = value;
        } else if (flag == "--purchases" && engine::ParsePurchaseAnswer(value)) {
            o.answer = *engine::ParsePurchaseAnswer(value);
        } else if (flag == "--data-dir" || flag == "--content" || flag == "--purchases") {
            return "bad value for " + flag + ": \"" + value + "\"";
        } else {
            return "unknown option " + flag;
        }
    }
    return std::nullopt;
}

// The three leading words are fixed in order and the flags follow them. A product ID is not
// checked here, since the catalogue can only be asked once the game runs; BuyInShop does that.
std::optional<std::string> Parse(const std::vector<std::string>& args, ShopOptions& o) {
    if (args.size() < 3 || args[0] != "buy") return "say what to buy: buy item N | upgrade K | product ID";
    o.kind = args[1];
    o.target = args[2];
    if (o.kind == "item" && !ParseIndex(o.target, 1, 8, o.number))
        return "bad item \"" + o.target + "\" (1..8)";
    if (o.kind == "upgrade" && !ParseIndex(o.target, 1, 6, o.number))
        return "bad gun kind \"" + o.target + "\" (1..6)";
    if (o.kind != "item" && o.kind != "upgrade" && o.kind != "product")
        return "unknown thing to buy \"" + o.kind + "\" (item, upgrade or product)";
    return ParseFlags(std::vector<std::string>(args.begin() + 3, args.end()), o);
}

// A full copy of the store, so that it still holds the old values after a purchase has changed the
// live ones.
std::map<std::string, engine::PrefValue> Values() {
    std::map<std::string, engine::PrefValue> values;
    for (const engine::PrefEntry& entry : engine::PlayerPrefs::Store().All()) values[entry.key] = entry.value;
    return values;
}

// get_if gives null for a type the value does not hold, so the tests run from int to float and
// leave the string for last.
nlohmann::json ToJson(const engine::PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return *f;
    return std::get<std::string>(value);
}

// What a purchase changed in the save, its transaction record aside.
nlohmann::json Granted(const std::map<std::string, engine::PrefValue>& before) {
    nlohmann::json granted = nlohmann::json::object();
    // Walks the values as they are now, so new and changed keys are listed with their new value,
    // and a key that was removed is not. A number that went from 100 to 600 is listed as 600, not
    // as the difference of 500.
    for (const auto& [key, value] : Values()) {
        if (key.starts_with(Purchaser::kRecordPrefix)) continue;
        const auto it = before.find(key);
        if (it == before.end() || it->second != value) granted[key] = ToJson(value);
    }
    return granted;
}

// `path` is relative to the shop's root object. False means there is no shop, no such object or no
// successful tap; after a tap it returns only when the settling frames have run, so calls can be
// chained.
bool TapPath(MenuRun& menu, const std::string& path) {
    engine::GameObject* o = ShopController::instance ? ShopController::instance->objShop->Find(path) : nullptr;
    if (!o || !menu.Tap(*o)) return false;
    menu.run().RunFrames(kSettleFrames);
    return true;
}

// Taps the menu's shop button, then the row's buy button on its tab.
std::string BuyInShop(MenuRun& menu, const ShopOptions& o, nlohmann::json& after) {
    engine::GameObject* button = menu.engine().FindByName("ButtonShop");
    if (!button || !menu.Tap(*button)) throw std::runtime_error("the menu's shop button is not on screen");
    menu.run().RunFrames(kSettleFrames);
    if (o.kind == "item") {
        // Items are numbered from 1 on the command line and from 0 in the enum, so item 1 is value
        // 0. A stock going from 2 to 3 reads as "bought"; an unchanged stock reads as "refused",
        // whatever the cause.
        const int before = Inventory::GetNumberItem(static_cast<ItemButtons>(o.number - 1));
        if (!TapPath(menu, "ItemRows/ShopItem" + std::to_string(o.number) + "/Buy"))
            throw std::runtime_error("the item's row is not on screen");
        const int stock = Inventory::GetNumberItem(static_cast<ItemButtons>(o.number - 1));
        after = stock;
        return stock > before ? "bought" : "refused";
    }
    // Thrown as invalid_argument, unlike the other failures here, so that the command treats an
    // unknown ID as a bad command line and returns 2.
    if (!Purchaser::instance || !Purchaser::instance->FindCatalogueProduct(o.target))
        throw std::invalid_argument("no product \"" + o.target + "\" in content/products.json");
    // Copied after the shop has opened and settled, so that anything saved while opening it does
    // not count as granted.
    const auto before = Values();
    if (!TapPath(menu, "TabGcoin") || !TapPath(menu, "GcoinRows/" + o.target + "/Buy"))
        throw std::runtime_error("the product's row is not on screen");
    after = Granted(before);
    // An empty object means that no value changed apart from transaction records. A declined and a
    // failed purchase that leave the save alone therefore both read "declined".
    return after.empty() ? "declined" : "bought";
}

// Opens the stored map's match, its upgrade panel on kind K, and taps the buy button.
std::string BuyUpgrade(MenuRun& menu, const ShopOptions& o, nlohmann::json& after) {
    // The upgrade panel is reached through a match: load the scene, pause it, then look the panel
    // up. Each step needs the settling frames of the one before.
    menu.engine().scenes().LoadNow("GamePlay");
    menu.run().RunFrames(kSettleFrames);
    const MatchInput* buttons = MatchInput::instance.get();
    if (!buttons || !buttons->buttonPause || !TapHudButton(menu.run(), *buttons->buttonPause))
        throw std::runtime_error("the pause button is not on screen");
    menu.run().RunFrames(kSettleFrames);
    engine::GameObject* panel = UpgradePanel::instance ? UpgradePanel::instance->gameObject() : nullptr;
    engine::GameObject* row = panel ? panel->Find("KindButtons/Kind" + std::to_string(o.number)) : nullptr;
    engine::GameObject* buy = panel ? panel->Find("Button_UpgradeGun") : nullptr;
    // The row and the buy button are both looked up before the first tap, so a missing one stops
    // the purchase before anything is touched.
    if (!row || !buy || !menu.Tap(*row)) throw std::runtime_error("the upgrade panel did not open");
    menu.run().RunFrames(kSettleFrames);
    // Read after the kind was chosen and before the buy tap, so only that tap can account for a
    // higher level. Kinds are passed as typed, from 1, without the shift that items need.
    const int before = GameData::GetLevelIndex(o.number);
    if (!menu.Tap(*buy)) throw std::runtime_error("the upgrade panel's buy button is not on screen");
    menu.run().RunFrames(kSettleFrames);
    const int level = GameData::GetLevelIndex(o.number);
    after = level;
    return level > before ? "bought" : "refused";
}

}  // namespace

// Returns 0 whenever the purchase was tried to its end, so "refused" and "declined" also give 0
// and the JSON has to be read to tell. 2 stands for a bad command line or unknown product, 1 for
// other failures.
int RunShopCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return 0;
    }
    ShopOptions o;
    if (const auto problem = Parse(args, o)) {
        err << "roadguard shop: " << *problem << '\n' << kUsage;
        return 2;
    }
    if (o.contentDir.empty()) o.contentDir = FindContentDir();
    try {
        // Declared first so that the folder outlives the store opened in it, which matters when it
        // is a scratch folder that is removed at the end.
        const DataFolder data(o.dataDir, DataFolder::Default::scratch);
        auto store = engine::SqliteSettingsStore::Open(data.path() / engine::SqliteSettingsStore::kFileName);
        Purchaser::UseService(std::make_shared<engine::LocalPurchaseService>(o.answer, data.path() / "purchases.account"));
        std::string result;
        nlohmann::json after;
        int gcoinBefore = 0;
        {
            // The inner block ends the menu run before the service is reset, so the game does not
            // lose its service while running. An exception has the same effect, as unwinding
            // destroys the run before a catch block starts.
            MenuRun menu(std::move(store), o.contentDir);
            if (!menu.RunToMenu()) throw std::runtime_error("the menu did not come up");
            gcoinBefore = Inventory::GetCoin();
            result = o.kind == "upgrade" ? BuyUpgrade(menu, o, after) : BuyInShop(menu, o, after);
            // Built while the menu run is alive, because the second Gcoin balance is read here,
            // after the purchase. The ordered JSON type keeps the keys in the order written.
            const nlohmann::ordered_json report = {{"what", o.kind + " " + o.target}, {"result", result},
                                           {"gcoinBefore", gcoinBefore}, {"gcoinAfter", Inventory::GetCoin()},
                                           {"after", after}};
            out << report.dump() << '\n';
        }
        Purchaser::UseService(nullptr);
        return 0;
    } catch (const std::invalid_argument& e) {
        err << "roadguard shop: " << e.what() << '\n';
        Purchaser::UseService(nullptr);
        return 2;
    } catch (const ContentError& e) {
        err << "roadguard shop: bad content:\n" << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "roadguard shop: " << e.what() << '\n';
    }
    Purchaser::UseService(nullptr);
    return 1;
}
