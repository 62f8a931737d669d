/*
 * Reads a whole content folder and gathers the faults of its files instead of stopping at the
 * first bad one. Limits come first because the enemy and map loaders take them, and enemies come
 * before maps so that waves can be checked against the kinds. Each loader runs through Collect,
 * which turns its ContentError into entries of one list. LoadGameContent then either throws that
 * list or moves the checked parts into the content the game keeps, leaving out the maps outside
 * the campaign.
 */
#include "scenes/game_content.h"

#include <cstdio>
#include <set>
#include <system_error>

#include "scenes/content_limits.h"
#include "scenes/map_loader.h"
#include "scenes/reward_templates.h"
#include "scenes/product_catalogue.h"

namespace fs = std::filesystem;

namespace {

// The bytes that follow a UTF-8 lead byte, or -1 for a byte that cannot lead.
int TrailingBytes(unsigned char lead) {
    // 0x80 to 0xBF can only continue a character, 0xC0 and 0xC1 could only begin overlong forms,
    // and 0xF5 upward would pass U+10FFFF, so all of these fall through to -1.
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int trailing = TrailingBytes(lead);
        // The length test comes before the inner loop reads ahead, so a character cut off at the
        // end of the text is refused. i is below size() here, so the subtraction cannot wrap.
        if (trailing < 0 || text.size() - i - 1 < static_cast<std::size_t>(trailing)) return false;
        // The shift leaves only the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two
        // or three trailing bytes. For C3 A9 that gives 3, and the loop makes (3 << 6) | 0x29 =
        // 0xE9.
        unsigned code = trailing == 0 ? lead : lead & (0x3Fu >> trailing);
        for (std::size_t k = 1; k <= static_cast<std::size_t>(trailing); ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Two-byte characters need no range test, since the smallest lead, 0xC2, already gives
        // 0x80. E0 80 80 decodes to 0 and ED A0 80 to 0xD800; both are refused here.
        if ((trailing == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (trailing == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += static_cast<std::size_t>(trailing) + 1;
    }
    return true;
}

// The path as a message can show it: bytes that are not UTF-8 written as \xNN.
std::string Shown(const fs::path& path) {
    const std::string text = path.generic_string();
    if (IsUtf8(text)) return text;
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            shown += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return shown;
}

// The names (file stems) of the entries with this extension in a folder, sorted. Whether each is
// a readable file is for its loader to say; a name that is not UTF-8, or a folder that cannot be
// listed, is a fault here.
std::set<std::string> Stems(const fs::path& folder, const std::string& extension, std::vector<ContentFault>& faults) {
    std::set<std::string> stems;
    std::error_code error;
    // The error_code overloads make a folder that cannot be listed end the loop and be reported
    // below, where the plain ones would throw filesystem_error past the fault list. Names found
    // before a failure are kept.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (path.extension() != extension) continue;
        if (IsUtf8(path.filename().string())) stems.insert(path.stem().string());
        else faults.push_back({Shown(path), "$", "the file name is not valid UTF-8"});
    }
    if (error) faults.push_back({Shown(folder), "$", "cannot list the folder: " + error.message()});
    return stems;
}

// Runs one loader and appends the faults it throws. An assignment inside load does not happen when
// its loader throws, so the target keeps its default and checking goes on. Exceptions of other
// types pass through.
template <class Load>
void Collect(std::vector<ContentFault>& faults, Load load) {
    try {
        load();
    } catch (const ContentError& e) {
        faults.insert(faults.end(), e.faults().begin(), e.faults().end());
    }
}

// Every kind a wave names must be a land kind of enemies.json, every boat kind a boat.
void CheckKinds(const WaveFile& waves, const std::map<int, EnemyKindData>& kinds, const fs::path& file,
                std::vector<ContentFault>& faults) {
    const auto& list = waves.dataMap.parameterMap;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entries = list[i].enemiesSortedInWave;
        for (std::size_t j = 0; j < entries.size(); ++j) {
            const auto it = kinds.find(entries[j].enemyKind);
            if (it == kinds.end() || it->second.isBoat)
                faults.push_back({file.generic_string(),
                                  "waves[" + std::to_string(i) + "].entries[" + std::to_string(j) + "].kind",
                                  "kind " + std::to_string(entries[j].enemyKind) + " is no land kind of enemies.json"});
        }
    }
    for (std::size_t b = 0; b < waves.boats.size(); ++b) {
        const auto it = kinds.find(waves.boats[b]);
        if (it == kinds.end() || !it->second.isBoat)
            faults.push_back({file.generic_string(), "boats[" + std::to_string(b) + "]",
                              "kind " + std::to_string(waves.boats[b]) + " is no boat of enemies.json"});
    }
}

// The maps that loaded: the campaign's in number order, then the others by name.
void SortMaps(const fs::path& dir, std::map<std::string, MapContent>& loaded, CheckedContent& checked) {
    // The count goes by the files on disk, not by what loaded: when map02 is broken it is skipped
    // and map03 still joins the campaign. Positions in gameMaps therefore match the map numbers
    // only when every campaign map loaded.
    const int campaign = CampaignMapCount(dir);
    for (int m = 1; m <= campaign; ++m) {
        const auto it = loaded.find(CampaignMapName(m));
        if (it == loaded.end()) continue;
        checked.gameMaps.push_back(std::move(it->second));
        loaded.erase(it);
    }
    // Each pass pushes to both lists, so a map and its name share one index.
    for (auto& [name, content] : loaded) {
        checked.otherMaps.push_back(std::move(content));
        checked.otherNames.push_back(name);
    }
}

// Maps and wave files come in pairs; each pair is loaded together, each single file alone.
void CheckMaps(const fs::path& dir, const ContentLimits& limits, bool kindsRead, CheckedContent& checked) {
    auto& faults = checked.faults;
    const auto maps = Stems(dir / "maps", ".tmj", faults);
    const auto waves = Stems(dir / "waves", ".json", faults);
    if (maps.empty()) faults.push_back({(dir / "maps").generic_string(), "$", "no map files (*.tmj)"});
    else if (CampaignMapCount(dir) == 0)
        faults.push_back({(dir / "maps").generic_string(), "$", "no campaign map (maps/map01.tmj)"});
    std::map<std::string, MapContent> loaded;
    for (const std::string& name : maps) {
        if (waves.contains(name)) {
            Collect(faults, [&] {
                MapContent content = LoadMapContent(dir, name, limits);
                // Without a loaded enemies.json the kinds are empty, and each wave entry would be
                // reported as unknown on top of the real fault. CheckKinds adds to the list
                // without throwing, so the map is kept either way.
                if (kindsRead) CheckKinds(content.waves, checked.enemies, dir / "waves" / (name + ".json"), faults);
                loaded.emplace(name, std::move(content));
            });
            continue;
        }
        const fs::path file = dir / "maps" / (name + ".tmj");
        // The result is dropped; the map is loaded so that its own faults are listed beside the
        // missing wave file.
        Collect(faults, [&] { LoadMap(file, limits); });
        faults.push_back({file.generic_string(), "$", "no wave file waves/" + name + ".json"});
    }
    for (const std::string& name : waves) {
        if (maps.contains(name)) continue;
        const fs::path file = dir / "waves" / (name + ".json");
        Collect(faults, [&] { LoadWaves(file); });
        faults.push_back({file.generic_string(), "$", "no map file maps/" + name + ".tmj"});
    }
    SortMaps(dir, loaded, checked);
}

}  // namespace

std::string CampaignMapName(int map) {
    // Two digits are the minimum, not the limit: 7 gives map07 and 100 gives map100.
    char name[16];
    std::snprintf(name, sizeof name, "map%02d", map);
    return name;
}

// A campaign map counts when its entry is there at all (a folder or a broken link too): loading it
// then says what is wrong with it.
int CampaignMapCount(const fs::path& dir) {
    // With map01, map02 and map04 present the count is 2, and map04 is handled as a map outside
    // the campaign.
    int count = 0;
    std::error_code error;
    while (fs::exists(fs::symlink_status(dir / "maps" / (CampaignMapName(count + 1) + ".tmj"), error))) ++count;
    return count;
}

CheckedContent CheckGameContent(const fs::path& dir) {
    CheckedContent checked;
    ContentLimits limits;
    // If this fails, limits stays at the built-in defaults and the later files are still checked,
    // against those.
    Collect(checked.faults, [&] { limits = LoadContentLimits(dir / "limits.json"); });
    bool kindsRead = false;
    Collect(checked.faults, [&] {
        checked.enemies = LoadEnemyKinds(dir / "enemies.json", limits);
        // Reached only when LoadEnemyKinds has not thrown.
        kindsRead = true;
    });
    Collect(checked.faults, [&] { checked.guns = LoadGuns(dir / "guns.json"); });
    Collect(checked.faults, [&] { checked.items = LoadItems(dir / "items.json"); });
    Collect(checked.faults, [&] { checked.remoteConfig = LoadRemoteConfigContent(dir / "remote_config.json"); });
    Collect(checked.faults, [&] { checked.services = LoadServicesContent(dir / "services.json"); });
    Collect(checked.faults, [&] { checked.camera = LoadCamera(dir / "camera.json"); });
    Collect(checked.faults, [&] { checked.tutorial = LoadTutorial(dir / "tutorial.json"); });
    Collect(checked.faults, [&] { checked.dailyGift = LoadDailyCalendar(dir / "daily_gift.json"); });
    Collect(checked.faults, [&] { checked.quests = LoadQuestList(dir / "quests.json"); });
    Collect(checked.faults, [&] { checked.timedGift = LoadTimedGift(dir / "timed_gift.json"); });
    Collect(checked.faults, [&] { checked.products = LoadProductCatalogue(dir / "products.json"); });
    CheckMaps(dir, limits, kindsRead, checked);
    return checked;
}

// Any fault stops the load, even one in a map outside the campaign, which is not copied into the
// result.
GameContent LoadGameContent(const fs::path& dir) {
    CheckedContent checked = CheckGameContent(dir);
    if (!checked.faults.empty()) throw ContentError(std::move(checked.faults));
    GameContent content;
    content.dir = dir;
    content.enemies = std::move(checked.enemies);
    content.guns = std::move(checked.guns);
    content.items = std::move(checked.items);
    content.dailyGift = std::move(checked.dailyGift);
    content.quests = std::move(checked.quests);
    content.timedGift = checked.timedGift;
    content.products = std::move(checked.products);
    content.maps = std::move(checked.gameMaps);
    content.remoteConfig = std::move(checked.remoteConfig);
    content.camera = checked.camera;
    content.services = std::move(checked.services);
    content.tutorial = std::move(checked.tutorial);
    return content;
}
