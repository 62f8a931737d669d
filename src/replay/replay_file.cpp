/*
 * Reads, checks and writes replay files, and converts between a replay and the options and result
 * of a match. ParseReplay parses the JSON, closes a text that stops early, then fills one Replay
 * from the header, the events and the outcome, in that order; a value of the wrong type or out of
 * bounds ends the read with a ReplayError. The writing half hands out the file as pieces of text:
 * the header, single events, then the end. Both halves share the format name, the event names and
 * the opening of the events list, so a change to one half has to be matched in the other.
 */
#include "replay/replay_file.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

#include "replay/content_hash.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "roadguard-replay";
// ReplayHeaderText writes this text and CloseCutShort searches for it character by character, so
// even its spacing matters. A string in the store cannot imitate it, because JSON escapes the
// quotes inside a string.
constexpr const char* kEventsOpening = ",\"events\":[";
// Used in both directions: EventFrom turns a position into a ReplayEventKind, and ReplayEventText
// a kind into a name. The order must stay that of the enum.
constexpr const char* kEventNames[] = {"down",   "move",   "up",         "backDown",   "backUp",
                                       "pause",  "resume", "fingerDown", "fingerMove", "fingerUp"};

// The deepest value of a replay: x in an event in "events" in the file. Deeper nesting is refused as it
// is read, before it can cost the parser stack or memory.
constexpr int kDeepestValue = 3;

Json ParseJson(const std::string& text) {
    // The parser counts the outermost object as depth 0, so the events list is at 1, an event at 2
    // and its x at 3. The callback runs as the text is read, so a value at depth 4 stops the parse
    // there.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestValue)
            throw ReplayError("lists and objects nest deeper than in a replay (" + std::to_string(kDeepestValue) + " levels)");
        return true;
    };
    // With exceptions off, a syntax error comes back as a discarded value, which the callers test
    // for. The ReplayError from the callback still gets through.
    return Json::parse(text, limitDepth, false);
}

// Both tests lean on the order of ReplayEventKind: the pointer kinds are its first three, the
// finger kinds its last three. A kind added at either end would be taken for one of them.
bool IsPointer(ReplayEventKind kind) { return kind <= ReplayEventKind::Up; }
bool IsFinger(ReplayEventKind kind) { return kind >= ReplayEventKind::FingerDown; }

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
            // Widening to double is exact, so for a finite value StoredFloat gets the same float
            // back.
            e["value"] = static_cast<double>(*f);
        } else {
            e["kind"] = "string";
            e["value"] = std::get<std::string>(entry.value);
        }
        entries.push_back(e);
    }
    return entries;
}

// What a value in the file is, for a refusal: a number or a short text as written, else its kind.
std::string Shown(const Json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        return text.size() <= 32 ? "\"" + text + "\"" : "a long text";
    }
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return value.dump();
}

// where is a prefix for the message, such as "store entry 2: ". The result refers into object and
// is valid only as long as object is.
const Json& Field(const Json& object, const std::string& key, const std::string& where = "") {
    const auto found = object.find(key);
    if (found == object.end()) throw ReplayError(where + "\"" + key + "\" is missing");
    return *found;
}

std::string Text(const Json& value, const std::string& name) {
    if (!value.is_string()) throw ReplayError(name + " must be a text, not " + Shown(value));
    return value.get<std::string>();
}

double Number(const Json& value, const std::string& name) {
    if (!value.is_number()) throw ReplayError(name + " must be a number, not " + Shown(value));
    return value.get<double>();
}

template <class T, class N>
std::optional<T> Fitting(N number, T min, T max) {
    // These comparisons go by value even between signed and unsigned types. With a plain <, a
    // frame of -1 tested against an unsigned 0 would turn into a huge number and pass the lower
    // bound.
    if (std::cmp_less(number, min) || std::cmp_greater(number, max)) return std::nullopt;
    return static_cast<T>(number);
}

// Only a number written as a whole one, so no fraction or out-of-range value is ever converted.
template <class T>
T WholeNumber(const Json& value, const std::string& name, T min, T max) {
    std::optional<T> number;
    // The library counts an unsigned number as an integer too, so this case comes first; read as
    // signed, a value above INT64_MAX would not survive. A number written as 10.0 is a float,
    // matches neither branch and is refused.
    if (value.is_number_unsigned()) number = Fitting(value.get<std::uint64_t>(), min, max);
    else if (value.is_number_integer()) number = Fitting(value.get<std::int64_t>(), min, max);
    if (!number)
        throw ReplayError(name + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                          ", not " + Shown(value));
    return *number;
}

float Coordinate(const Json& value, const std::string& name) {
    const double number = Number(value, name);
    // The bound is tested on the double, before it is rounded to a float; exactly 1000000 still
    // passes.
    if (std::fabs(number) > kMaxReplayPointer)
        throw ReplayError(name + " must be a number from -" + std::to_string(kMaxReplayPointer) + " to " +
                          std::to_string(kMaxReplayPointer) + ", not " + Shown(value));
    return static_cast<float>(number);
}

// A float the save held; null is how the writer keeps a value that is not a number.
float StoredFloat(const Json& value, const std::string& name) {
    if (value.is_null()) return std::nanf("");
    const double number = Number(value, name);
    // Converting a double beyond the range of a float is undefined, so this test has to come
    // before the cast.
    if (std::fabs(number) > FLT_MAX) throw ReplayError(name + " is out of the range of a float: " + Shown(value));
    return static_cast<float>(number);
}

// The kind decides both the check and the type that ends up in the variant. An "int" written as
// 3.0 is refused, while a "float" may be written as 3 or 3.0.
engine::PrefValue StoreValue(const Json& entry, const std::string& where) {
    const std::string kind = Text(Field(entry, "kind", where), where + "\"kind\"");
    const Json& value = Field(entry, "value", where);
    const std::string name = where + "\"value\"";
    if (kind == "int") return WholeNumber(value, name, INT_MIN, INT_MAX);
    if (kind == "float") return StoredFloat(value, name);
    if (kind == "string") return Text(value, name);
    throw ReplayError(where + "has unknown kind \"" + kind + "\"");
}

void ReadStore(const Json& store, Replay& r) {
    if (!store.is_array()) throw ReplayError("\"store\" must be a list, not " + Shown(store));
    for (const Json& entry : store) {
        // Entries are appended one by one, so the size so far is the index of this entry, counted
        // from 0.
        const std::string where = "store entry " + std::to_string(r.store.size()) + ": ";
        if (!entry.is_object()) throw ReplayError(where + "must be {\"key\", \"kind\", \"value\"}, not " + Shown(entry));
        r.store.push_back({Text(Field(entry, "key", where), where + "\"key\""), StoreValue(entry, where)});
    }
}

ReplayEvent EventFrom(const Json& item, std::size_t index) {
    const std::string where = "event " + std::to_string(index) + ": ";
    // Two items must be there before the frame and the kind can be read. How many a pointer or
    // finger event needs is checked once the kind is known.
    if (!item.is_array() || item.size() < 2) throw ReplayError(where + "not [frame, kind, ...]");
    ReplayEvent e;
    e.frame = WholeNumber(item[0], where + "the frame", std::uint64_t{0}, kMaxReplayFrames);
    const std::string name = Text(item[1], where + "the kind");
    const auto* found = std::find(std::begin(kEventNames), std::end(kEventNames), name);
    if (found == std::end(kEventNames)) throw ReplayError(where + "unknown kind \"" + name + "\"");
    // The position in the table is the enum value: "backDown" is found at 3, which is BackDown.
    e.kind = static_cast<ReplayEventKind>(found - std::begin(kEventNames));
    if (IsPointer(e.kind)) {
        if (item.size() != 4) throw ReplayError(where + "a pointer event needs x and y");
        e.x = Coordinate(item[2], where + "x");
        e.y = Coordinate(item[3], where + "y");
    }
    if (IsFinger(e.kind)) {
        if (item.size() != 5) throw ReplayError(where + "a finger event needs the finger, x and y");
        // Finger 0 is the pointer's.
        e.finger = WholeNumber(item[2], where + "the finger", 1, kMaxReplayFinger);
        e.x = Coordinate(item[3], where + "x");
        e.y = Coordinate(item[4], where + "y");
    }
    return e;
}

void CheckVersion(const Json& j) {
    const Json& version = Field(j, "version");
    // The library finds 1.0 equal to 1, so the type is tested as well as the value.
    if (!version.is_number_integer() || version != kReplayVersion)
        throw ReplayError("replay format version " + Shown(version) + " is not supported (this build reads version " +
                          std::to_string(kReplayVersion) + ")");
}

// ReadMenuStart passes the word to engine::ParseAdsAnswer, so each name here has to be one that it
// accepts.
const char* AdsAnswerName(engine::AdsAnswer answer) {
    switch (answer) {
        case engine::AdsAnswer::fill: return "fill";
        case engine::AdsAnswer::nofill: return "nofill";
        case engine::AdsAnswer::cancel: return "cancel";
    }
    return "";
}

// The keys of a match reached through the menu, each left out when it has its default.
void ReadMenuStart(const Json& j, Replay& r) {
    if (const auto menu = j.find("fromMenu"); menu != j.end()) {
        if (!menu->is_boolean()) throw ReplayError("\"fromMenu\" must be true or false, not " + Shown(*menu));
        r.fromMenu = menu->get<bool>();
    }
    if (const auto ads = j.find("ads"); ads != j.end()) {
        const std::string word = Text(*ads, "\"ads\"");
        const auto answer = engine::ParseAdsAnswer(word);
        if (!answer) throw ReplayError("unknown ads answer \"" + word + "\"");
        r.ads = *answer;
    }
    if (const auto clock = j.find("clock"); clock != j.end()) {
        if (!clock->is_array() || clock->size() != 6) throw ReplayError("\"clock\" must be a list of six numbers");
        int parts[6];
        for (std::size_t i = 0; i < 6; ++i) parts[i] = WholeNumber((*clock)[i], "\"clock\"", 0, 9999);
        r.clock = engine::LocalDateTime{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
    }
}

void ReadHeader(const Json& j, Replay& r) {
    const auto format = j.is_object() ? j.find("format") : j.end();
    if (!j.is_object() || format == j.end() || *format != kFormat)
        throw ReplayError("not a replay file (no \"format\": \"roadguard-replay\")");
    // Comes before the other keys, so a file of another version is refused for its version and not
    // for a key it happens to lack.
    CheckVersion(j);
    // The build and the content hash are only stored here; neither is compared with the running
    // build or its content.
    r.build = Text(Field(j, "build"), "\"build\"");
    r.contentHash = Text(Field(j, "contentHash"), "\"contentHash\"");
    r.map = WholeNumber(Field(j, "map"), "\"map\"", 1, INT_MAX);
    const std::string difficulty = Text(Field(j, "difficulty"), "\"difficulty\"");
    const auto parsed = ParseDifficulty(difficulty);
    if (!parsed) throw ReplayError("unknown difficulty \"" + difficulty + "\"");
    r.difficulty = *parsed;
    r.seed = WholeNumber(Field(j, "seed"), "\"seed\"", std::uint32_t{0}, UINT32_MAX);
    r.bot = Text(Field(j, "bot"), "\"bot\"");
    r.frameTime = Number(Field(j, "frameTime"), "\"frameTime\"");
    r.maxSeconds = Number(Field(j, "maxSeconds"), "\"maxSeconds\"");
    // Needs the frame time and the seconds read just above. A header out of bounds is refused
    // before the store is gone through.
    CheckReplayHeader(r);
    ReadMenuStart(j, r);
    ReadStore(Field(j, "store"), r);
}

void ReadEvents(const Json& events, Replay& r) {
    if (!events.is_array()) throw ReplayError("\"events\" must be a list, not " + Shown(events));
    if (events.size() > kMaxReplayEvents)
        throw ReplayError(std::to_string(events.size()) + " events are more than a replay holds (" +
                          std::to_string(kMaxReplayEvents) + ")");
    for (const Json& item : events) {
        const ReplayEvent e = EventFrom(item, r.events.size());
        // Equal frames are allowed, since one frame can have several events: 5, 5, 7 passes, 5, 4
        // does not.
        if (!r.events.empty() && e.frame < r.events.back().frame)
            throw ReplayError("event " + std::to_string(r.events.size()) + ": frames go backwards");
        r.events.push_back(e);
    }
}

// A file whose writer stopped inside "events": the whole events written so far, closed.
std::optional<Json> CloseCutShort(const std::string& text) {
    // Without the opening, the text ends inside the header or is no replay at all, and there are
    // no events to keep.
    if (text.find(kEventsOpening) == std::string::npos) return std::nullopt;
    std::string body = text;
    // The first pass is enough when the file stops after a whole event. If it ends in
    // [5,"down",1,2], and then a line with [6,"mo, that pass fails, the last line is dropped, and
    // the second pass strips the comma left behind and closes the list after frame 5. A file cut
    // inside the outcome loses only the outcome, because ReplayEndText starts it on a new line.
    for (int attempt = 0; attempt < 2; ++attempt) {
        while (!body.empty() && (body.back() == ',' || std::isspace(static_cast<unsigned char>(body.back())))) body.pop_back();
        Json j = ParseJson(body + "]}");
        if (!j.is_discarded()) return j;
        // Without a line break rfind returns npos, which erase would reject by throwing; min turns
        // it into the size, so nothing is removed.
        body.erase(std::min(body.size(), body.rfind('\n')));  // drop a half-written last line
    }
    return std::nullopt;
}

// Recordings made before the outcome's keys were renamed still compare with today's outcome.
void RenameOldOutcomeKeys(Json& outcome) {
    static const std::pair<const char*, const char*> kRenamed[] = {{"helth", "health"}, {"helthDefault", "healthDefault"}};
    for (const auto& [old, now] : kRenamed) {
        if (!outcome.is_object() || !outcome.contains(old) || outcome.contains(now)) continue;
        outcome[now] = outcome[old];
        outcome.erase(old);
    }
}

void ReadOutcome(const Json& outcome, Replay& r) {
    if (!outcome.is_object()) throw ReplayError("\"outcome\" must be an object, not " + Shown(outcome));
    for (const auto& [key, value] : outcome.items())
        if (value.is_structured()) throw ReplayError("outcome \"" + key + "\" must be a plain value, not " + Shown(value));
    // The frame count may be absent. When present it becomes the frame limit that
    // ReplayMatchOptions sets.
    if (outcome.contains("frames"))
        r.stopFrame = WholeNumber(outcome.at("frames"), "outcome \"frames\"", std::uint64_t{0}, kMaxReplayFrames);
    r.outcome = outcome;
    RenameOldOutcomeKeys(*r.outcome);
}

std::string ReadText(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) throw ReplayError("cannot read " + file.string() + ": it is a folder");
    // Asked for before the file is opened, so one that is too large is refused without being
    // loaded. The call also sets error afresh, so a missing file is reported here and not by the
    // folder test.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw ReplayError("cannot read " + file.string() + ": " + error.message());
    if (size > kMaxReplayFileBytes)
        throw ReplayError(file.string() + ": " + std::to_string(size) + " bytes are more than a replay holds (" +
                          std::to_string(kMaxReplayFileBytes) + ")");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ReplayError("cannot read " + file.string());
    try {
        // These iterators read the stream's buffer directly, so a read error thrown by the library
        // surfaces here as an exception.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    } catch (const std::ios_base::failure&) {
        throw ReplayError("cannot read " + file.string() + ": reading it failed");
    }
}

}  // namespace

std::string ReplayBuildId() { return ROADGUARD_VERSION; }

void CheckReplayHeader(const Replay& r) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too. The limits come to about 0.0042 and 0.1 seconds.
    if (!(r.frameTime >= 1.0 / kMaxReplayFrameRate && r.frameTime <= 1.0 / kMinReplayFrameRate))
        throw ReplayError("\"frameTime\" must be from 1/" + std::to_string(kMaxReplayFrameRate) + " to 1/" +
                          std::to_string(kMinReplayFrameRate) + " of a second, not " + Json(r.frameTime).dump());
    if (!(r.maxSeconds > 0 && r.maxSeconds <= kMaxReplaySeconds))
        throw ReplayError("\"maxSeconds\" must be more than 0 and at most " + std::to_string(kMaxReplaySeconds) + ", not " +
                          Json(r.maxSeconds).dump());
}

Replay ParseReplay(const std::string& text) {
    Replay r;
    Json j = ParseJson(text);
    if (j.is_discarded()) {
        auto closed = CloseCutShort(text);
        if (!closed) throw ReplayError("not a replay file (not JSON)");
        j = std::move(*closed);
        r.cutShort = true;
    }
    ReadHeader(j, r);
    ReadEvents(Field(j, "events"), r);
    // A cut-short replay keeps neither an outcome nor a stop frame, so playing it again gets no
    // frame limit from the file.
    if (!r.cutShort && j.contains("outcome")) ReadOutcome(j.at("outcome"), r);
    return r;
}

Replay ReadReplay(const std::filesystem::path& file) {
    const std::string text = ReadText(file);
    try {
        // Only parsing is wrapped: the errors of ReadText already name the file, and wrapping them
        // too would name it twice.
        return ParseReplay(text);
    } catch (const ReplayError& e) {
        throw ReplayError(file.string() + ": " + e.what());
    }
}

std::string ReplayHeaderText(const Replay& r) {
    // This JSON type keeps keys in the order they are added, so the order of these statements is
    // the order in the file.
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
    if (r.fromMenu) j["fromMenu"] = true;
    if (r.ads != engine::AdsAnswer::nofill) j["ads"] = AdsAnswerName(r.ads);
    if (r.clock) j["clock"] = {r.clock->year, r.clock->month, r.clock->day, r.clock->hour, r.clock->minute, r.clock->second};
    j["store"] = StoreJson(r.store);
    std::string text = j.dump();
    text.pop_back();  // the closing brace: the events follow
    return text + kEventsOpening + "\n";
}

// Puts the items where EventFrom looks for them, the finger ahead of the position: finger 1 going
// down at 300, 400.5 in frame 12 gives [12,"fingerDown",1,300.0,400.5].
std::string ReplayEventText(const ReplayEvent& e) {
    Json item = Json::array({e.frame, kEventNames[static_cast<int>(e.kind)]});
    if (IsFinger(e.kind)) item.push_back(e.finger);
    if (IsPointer(e.kind) || IsFinger(e.kind)) {
        item.push_back(static_cast<double>(e.x));
        item.push_back(static_cast<double>(e.y));
    }
    return item.dump();
}

// Closes the list and the object that ReplayHeaderText left open.
std::string ReplayEndText(const Json& outcome) { return "\n],\"outcome\":" + outcome.dump() + "}\n"; }

Json MatchOutcome(const MatchOptions& options, const MatchResult& result) {
    Json outcome = Json::parse(MatchResultJson(options, result));
    outcome.erase("wallMs");
    // An outcome holds plain values only: the items used become one key each, the tutorial's
    // lessons one text with a comma between names.
    const Json used = outcome["itemsUsed"];
    // The counts were copied out first, as this destroys the original. {"a":2} comes back as the
    // key "itemsUsed.a" with the value 2, which ReadOutcome accepts where it would refuse the
    // nested object.
    outcome.erase("itemsUsed");
    for (const auto& [item, count] : used.items()) outcome["itemsUsed." + item] = count;
    std::string lessons;
    // Lessons x and y give "x,y"; with no lessons the key is still written, with an empty text.
    for (const std::string& lesson : result.tutorialLessons) lessons += (lessons.empty() ? "" : ",") + lesson;
    outcome["tutorial"] = lessons;
    outcome["stateHash"] = result.stateHash;
    if (!result.failure.empty()) outcome["failure"] = result.failure;
    return outcome;
}

// The store and the events stay empty here; ReplayRecorder::OnStart fills in the store.
Replay NewReplay(const MatchOptions& options) {
    Replay r;
    r.build = ReplayBuildId();
    r.contentHash = ContentHash(options.contentDir);
    r.map = options.map;
    r.difficulty = options.difficulty;
    r.seed = options.seed;
    r.bot = options.bot;
    r.frameTime = options.frameTime;
    r.maxSeconds = options.maxSeconds;
    r.fromMenu = options.fromMenu;
    r.ads = options.ads;
    return r;
}

MatchOptions ReplayMatchOptions(const Replay& replay, const std::filesystem::path& contentDir) {
    MatchOptions o;
    o.map = replay.map;
    o.difficulty = replay.difficulty;
    o.bot = replay.bot;
    o.seed = replay.seed;
    o.contentDir = contentDir;
    o.maxSeconds = replay.maxSeconds;
    o.frameTime = replay.frameTime;
    o.store = replay.store;
    // Empty when the replay has no frame count from an outcome, as with one that was cut short.
    o.maxFrames = replay.stopFrame;
    o.fromMenu = o.botPlaysMenu = replay.fromMenu;
    o.ads = replay.ads;
    return o;
}
