/*
 * Turns replays into JSON text and back. The writing side gives a header that stops inside an open
 * "events" array, one text per event and an end text with the outcome, so a recording can be
 * written piece by piece. ParseReplay takes the header, the events and the outcome in that order,
 * after closing a text that was cut off. Reading failures come out as ReplayError, to which
 * ReadReplay adds the file name. NewReplay and ReplayMatchOptions carry the settings from match
 * options to a replay and back.
 */
#include "replay/replay_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <utility>

#include "replay/content_hash.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "roadguard-replay";
// ReplayHeaderText writes this and CloseCutShort searches for it, so the exact spelling, without
// spaces, matters to both.
constexpr const char* kEventsOpening = ",\"events\":[";
// The index is the enum value, both when writing and when EventFrom casts a position back, so the
// order must match ReplayEventKind.
constexpr const char* kEventNames[] = {"down", "move", "up", "backDown", "backUp", "pause", "resume"};

// Relies on the pointer kinds standing first in the enum, with Up as the last of them.
bool IsPointer(ReplayEventKind kind) { return kind <= ReplayEventKind::Up; }

Json StoreJson(const std::vector<engine::PrefEntry>& store) {
    Json entries = Json::array();
    for (const engine::PrefEntry& entry : store) {
        Json e;
        e["key"] = entry.key;
        if (const int* i = std::get_if<int>(&entry.value)) {
            e["kind"] = "int";
            e["value"] = *i;
        } else if (const float* f = std::get_if<float>(&entry.value)) {
            e["kind"] = "float";
            // Widening to double is exact, so the cast in StoreValue gives back the same float.
            e["value"] = static_cast<double>(*f);
        } else {
            e["kind"] = "string";
            e["value"] = std::get<std::string>(entry.value);
        }
        entries.push_back(e);
    }
    return entries;
}

engine::PrefValue StoreValue(const Json& entry) {
    const std::string kind = entry.at("kind").get<std::string>();
    const Json& value = entry.at("value");
    // The stored kind decides the type, not the look of the number, so a float written as 1 stays
    // a float.
    if (kind == "int") return value.get<int>();
    if (kind == "float") return static_cast<float>(value.get<double>());
    if (kind == "string") return value.get<std::string>();
    throw ReplayError("store entry \"" + entry.at("key").get<std::string>() + "\" has unknown kind \"" + kind + "\"");
}

ReplayEvent EventFrom(const Json& item, std::size_t index) {
    const std::string where = "event " + std::to_string(index) + ": ";
    // The size must be known before item[0] and item[1] are read, as indexing a const array past
    // its end is undefined.
    if (!item.is_array() || item.size() < 2) throw ReplayError(where + "not [frame, kind, ...]");
    ReplayEvent e;
    e.frame = item[0].get<std::uint64_t>();
    const std::string name = item[1].get<std::string>();
    const auto* found = std::find(std::begin(kEventNames), std::end(kEventNames), name);
    if (found == std::end(kEventNames)) throw ReplayError(where + "unknown kind \"" + name + "\"");
    e.kind = static_cast<ReplayEventKind>(found - std::begin(kEventNames));
    // A pointer event has exactly four elements, as in [120,"down",3.5,2]; for the other kinds, as
    // in [130,"pause"], anything after the name is ignored.
    if (IsPointer(e.kind)) {
        if (item.size() != 4) throw ReplayError(where + "a pointer event needs x and y");
        e.x = static_cast<float>(item[2].get<double>());
        e.y = static_cast<float>(item[3].get<double>());
    }
    return e;
}

void ReadHeader(const Json& j, Replay& r) {
    // The default makes a missing format fail with the same message as a wrong one.
    if (j.value("format", "") != kFormat) throw ReplayError("not a replay file (no \"format\": \"roadguard-replay\")");
    const int version = j.at("version").get<int>();
    // Checked before the remaining fields, so a different format version is reported as such and
    // not as a missing key.
    if (version != kReplayVersion)
        throw ReplayError("replay format version " + std::to_string(version) + " is not supported (this build reads version " +
                          std::to_string(kReplayVersion) + ")");
    r.build = j.at("build").get<std::string>();
    r.contentHash = j.at("contentHash").get<std::string>();
    r.map = j.at("map").get<int>();
    const auto difficulty = ParseDifficulty(j.at("difficulty").get<std::string>());
    if (!difficulty) throw ReplayError("unknown difficulty \"" + j.at("difficulty").get<std::string>() + "\"");
    r.difficulty = *difficulty;
    r.seed = j.at("seed").get<std::uint32_t>();
    r.bot = j.at("bot").get<std::string>();
    r.frameTime = j.at("frameTime").get<double>();
    r.maxSeconds = j.at("maxSeconds").get<double>();
    if (r.map < 1 || !(r.frameTime > 0) || !(r.maxSeconds > 0)) throw ReplayError("map, frameTime or maxSeconds out of range");
    for (const Json& entry : j.at("store")) r.store.push_back({entry.at("key").get<std::string>(), StoreValue(entry)});
}

void ReadEvents(const Json& events, Replay& r) {
    for (const Json& item : events) {
        const ReplayEvent e = EventFrom(item, r.events.size());
        // Equal frames are allowed, since one frame can have several events: 5, 5, 7 passes and 5,
        // 4 throws.
        if (!r.events.empty() && e.frame < r.events.back().frame)
            throw ReplayError("event " + std::to_string(r.events.size()) + ": frames go backwards");
        r.events.push_back(e);
    }
}

// A file whose writer stopped inside "events": the whole events written so far, closed.
std::optional<Json> CloseCutShort(const std::string& text) {
    // Without the opening the header itself is incomplete and there is nothing to keep.
    if (text.find(kEventsOpening) == std::string::npos) return std::nullopt;
    std::string body = text;
    // The first attempt takes the last line as whole, the second goes without it. A text ending in
    // [3,"up",1,2], and a new line with [4,"mo fails at first; then the half line, the line break
    // and the comma go, and "]}" closes the array after frame 3.
    for (int attempt = 0; attempt < 2; ++attempt) {
        while (!body.empty() && (body.back() == ',' || std::isspace(static_cast<unsigned char>(body.back())))) body.pop_back();
        // With false as the last argument a syntax error gives a discarded value, not an
        // exception.
        Json j = Json::parse(body + "]}", nullptr, false);
        if (!j.is_discarded()) return j;
        // When there is no line break, rfind gives npos; the min turns that into the body's size,
        // so erase removes nothing and does not throw.
        body.erase(std::min(body.size(), body.rfind('\n')));  // drop a half-written last line
    }
    return std::nullopt;
}

// Recordings made before the outcome's keys were renamed still compare with today's outcome.
void RenameOldOutcomeKeys(Json& outcome) {
    static const std::pair<const char*, const char*> kRenamed[] = {{"helth", "health"}, {"helthDefault", "healthDefault"}};
    for (const auto& [old, now] : kRenamed) {
        // An outcome that already has the new key keeps it, and its old key is left as it is.
        if (!outcome.is_object() || !outcome.contains(old) || outcome.contains(now)) continue;
        outcome[now] = outcome[old];
        outcome.erase(old);
    }
}

}  // namespace

std::string ReplayBuildId() { return ROADGUARD_VERSION; }

Replay ParseReplay(const std::string& text) {
    Replay r;
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        const auto closed = CloseCutShort(text);
        if (!closed) throw ReplayError("not a replay file (not JSON)");
        j = *closed;
        r.cutShort = true;
    }
    // Missing keys and wrong types surface as the library's exceptions and are translated here,
    // while a ReplayError thrown inside passes through unchanged.
    try {
        ReadHeader(j, r);
        ReadEvents(j.at("events"), r);
        if (!r.cutShort && j.contains("outcome")) {
            r.outcome = j.at("outcome");
            RenameOldOutcomeKeys(*r.outcome);
            // ReplayMatchOptions passes this on as maxFrames, so a rerun is limited to the
            // recorded frame count.
            if (r.outcome->contains("frames")) r.stopFrame = r.outcome->at("frames").get<std::uint64_t>();
        }
    } catch (const Json::exception& e) {
        throw ReplayError(std::string("bad replay file: ") + e.what());
    }
    return r;
}

Replay ReadReplay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ReplayError("cannot read " + file.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return ParseReplay(text);
    } catch (const ReplayError& e) {
        throw ReplayError(file.string() + ": " + e.what());
    }
}

std::string ReplayHeaderText(const Replay& r) {
    Json j;
    j["format"] = kFormat;
    j["version"] = kReplayVersion;
    j["build"] = r.build;
    j["contentHash"] = r.contentHash;
    j["map"] = r.map;
    j["difficulty"] = DifficultyName(r.difficulty);
    j["seed"] = r.seed;
    j["bot"] = r.bot;
    j["frameTime"] = r.frameTime;
    j["maxSeconds"] = r.maxSeconds;
    j["store"] = StoreJson(r.store);
    std::string text = j.dump();
    // dump() without an indent ends right at the brace, so one character is enough.
    text.pop_back();  // the closing brace: the events follow
    return text + kEventsOpening + "\n";
}

std::string ReplayEventText(const ReplayEvent& e) {
    Json item = Json::array({e.frame, kEventNames[static_cast<int>(e.kind)]});
    if (IsPointer(e.kind)) {
        item.push_back(static_cast<double>(e.x));
        item.push_back(static_cast<double>(e.y));
    }
    return item.dump();
}

// The line break in front puts the outcome on a line of its own, so CloseCutShort can drop a
// half-written outcome and still keep the events before it.
std::string ReplayEndText(const Json& outcome) { return "\n],\"outcome\":" + outcome.dump() + "}\n"; }

Json MatchOutcome(const MatchOptions& options, const MatchResult& result) {
    Json outcome = Json::parse(MatchResultJson(options, result));
    outcome.erase("wallMs");
    outcome["stateHash"] = result.stateHash;
    if (!result.failure.empty()) outcome["failure"] = result.failure;
    return outcome;
}

Replay NewReplay(const MatchOptions& options) {
    Replay r;
    r.build = ReplayBuildId();
    // Reads every file under the content folder, and throws when the folder cannot be read. The
    // store, events and outcome are not filled in here.
    r.contentHash = ContentHash(options.contentDir);
    r.map = options.map;
    r.difficulty = options.difficulty;
    r.seed = options.seed;
    r.bot = options.bot;
    r.frameTime = options.frameTime;
    r.maxSeconds = options.maxSeconds;
    return r;
}

MatchOptions ReplayMatchOptions(const Replay& replay, const std::filesystem::path& contentDir) {
    MatchOptions o;
    o.map = replay.map;
    o.difficulty = replay.difficulty;
    o.bot = replay.bot;
    o.seed = replay.seed;
    // The folder comes from the caller, as a replay holds only the content's hash; the two are not
    // compared here.
    o.contentDir = contentDir;
    o.maxSeconds = replay.maxSeconds;
    o.frameTime = replay.frameTime;
    o.store = replay.store;
    o.maxFrames = replay.stopFrame;
    return o;
}
