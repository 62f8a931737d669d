/*
 * Turns the shop's product list from JSON into Product values and refuses the whole list if any
 * entry is wrong. LoadProductCatalogue walks the entries and hands each to ReadProduct, and both
 * write what they find into one Faults object. Nothing is thrown until the walk is over, so a
 * single run reports the faults of many entries together, and a caller never receives a partly
 * valid list.
 */
#include "scenes/product_catalogue.h"

#include <set>

#include "scenes/json_fields.h"

namespace {

using namespace json_fields;

constexpr std::pair<const char*, ProductKind> kKinds[] = {{"Coin", ProductKind::Coin},
                                                          {"Item", ProductKind::Item},
                                                          {"RemoveAds", ProductKind::RemoveAds},
                                                          {"Starterpack", ProductKind::Starterpack}};

// The match is exact, capitals included: "Coin" is found and "coin" is not.
std::optional<ProductKind> KindNamed(const std::string& name) {
    for (const auto& [text, kind] : kKinds)
        if (name == text) return kind;
    return std::nullopt;
}

std::optional<Product> ReadProduct(Faults& faults, const json& entry, const std::string& path) {
    if (!IsObject(faults, entry, path)) return std::nullopt;
    // Reports an absent field and gives null. The five lookups are done before the null check, so
    // an entry lacking both title and price gets both faults at once.
    auto field = [&](const char* key) -> const json* {
        if (!entry.contains(key)) {
            faults.Add(Key(path, key), "missing");
            return nullptr;
        }
        return &entry.at(key);
    };
    Product p;
    const json* id = field("id");
    const json* title = field("title");
    const json* kind = field("kind");
    const json* value = field("value");
    const json* price = field("price");
    if (!id || !title || !kind || !value || !price) return std::nullopt;
    const auto idText = AsString(faults, *id, Key(path, "id"));
    const auto titleText = AsString(faults, *title, Key(path, "title"));
    const auto kindText = AsString(faults, *kind, Key(path, "kind"));
    const auto amount = AsInt(faults, *value, Key(path, "value"));
    const auto dollars = AsNumber(faults, *price, Key(path, "price"));
    if (!idText || !titleText || !kindText || !amount || !dollars) return std::nullopt;
    const auto productKind = KindNamed(*kindText);
    // An unknown kind does not return here, so the id, value and price of the same entry are still
    // checked.
    if (!productKind) faults.Add(Key(path, "kind"), "\"" + *kindText + "\" is not Coin, Item, RemoveAds or Starterpack");
    if (idText->empty() || idText->find_first_of(" \t\n") != std::string::npos)
        faults.Add(Key(path, "id"), "must be a non-empty id without spaces");
    if (*amount < 0) faults.Add(Key(path, "value"), "must not be negative");
    if (*dollars <= 0) faults.Add(Key(path, "price"), "must be above 0");
    // The other faults above leave the product standing, so its id still takes part in the check
    // for duplicates; the recorded fault makes the load throw in the end.
    if (!productKind) return std::nullopt;
    p.id = *idText;
    p.title = *titleText;
    p.kind = *productKind;
    p.value = static_cast<int>(*amount);
    // RemoveAds and Starterpack get store kind 1, Coin and Item get 0.
    p.storeKind = p.kind == ProductKind::RemoveAds || p.kind == ProductKind::Starterpack ? 1 : 0;
    p.price = static_cast<float>(*dollars);
    return p;
}

}  // namespace

std::vector<Product> LoadProductCatalogue(const std::filesystem::path& file) {
    std::error_code error;
    // With the error code passed in, a path that cannot be examined counts as no file instead of
    // throwing.
    if (!std::filesystem::exists(file, error)) return {};
    Faults faults(file.string());
    std::vector<Product> products;
    const auto document = ReadJson(faults, file);
    const json* list = document && IsObject(faults, *document, "") && document->contains("products")
                           ? AsArray(faults, document->at("products"), "$.products")
                           : nullptr;
    // Added only when nothing else was reported, so a document of the wrong type is not also
    // called one without products.
    if (document && !list && faults.empty()) faults.Add("$.products", "missing");
    std::set<std::string> ids;
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const std::string path = Index("$.products", i);
        auto product = ReadProduct(faults, (*list)[i], path);
        if (!product) continue;
        if (!ids.insert(product->id).second) faults.Add(Key(path, "id"), "\"" + product->id + "\" is used twice");
        products.push_back(std::move(*product));
    }
    faults.ThrowIfAny();
    return products;
}
