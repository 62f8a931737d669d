/*
 * Reads and edits the saved settings from the command line. Parse sorts the arguments into flags
 * and plain words, Run picks the command by the first word, and each command checks its word count
 * before it opens the store. Failures are kept apart: a UsageError thrown on the way ends with the
 * usage text and 2, while other exceptions and failed writes end with 1. Commands that write must
 * ask the store for its error afterwards, which WriteResult does.
 */
#include "app/prefs_command.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "app/data_folder.h"
#include "platform/sqlite_settings_store.h"
#include "platform/utf8.h"
#include "progress/pref_keys.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefValue;
using engine::SqliteSettingsStore;

const char* kUsage =
    "usage: roadguard prefs <command> [--data-dir DIR]\n"
    "\n"
    "commands:\n"
    "  list                                   every saved value as JSON\n"
    "  get KEY                                one saved value\n"
    "  set KEY VALUE [--int|--float|--string] save a value; the kind of a key the game uses is known\n"
    "  reset [--yes]                          delete every saved value\n"
    "\n"
    "--data-dir DIR  the folder of roadguard.db (default $XDG_DATA_HOME/roadguard or ~/.local/share/roadguard)\n";

// A command line that cannot be run as written.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command itself is the first of the words, so word counts include it: "set volume 5" has
// three. dataDir and kind stay unset when their flags are absent, which later code tells apart
// from a given value.
struct Options {
    std::vector<std::string> words;
    std::optional<fs::path> dataDir;
    std::optional<PrefKind> kind;
    bool yes = false;
    bool help = false;
};

std::optional<PrefKind> KindFlag(const std::string& arg) {
    if (arg == "--int") return PrefKind::Int;
    if (arg == "--float") return PrefKind::Float;
    if (arg == "--string") return PrefKind::String;
    return std::nullopt;
}

// Reads the flag at index and moves index on past a value it uses. For "list --data-dir saves" the
// flag is at 1, index becomes 2 here, and the loop in Parse ends at 3.
void ReadFlag(const std::vector<std::string>& args, std::size_t& index, Options& options) {
    const std::string& arg = args[index];
    if (arg == "--data-dir") {
        if (index + 1 >= args.size() || args[index + 1].empty()) throw UsageError("--data-dir needs a folder");
        options.dataDir = args[++index];
    } else if (const auto kind = KindFlag(arg)) {
        // Repeating the same kind flag is accepted; two different ones are not.
        if (options.kind && *options.kind != *kind) throw UsageError("give at most one of --int, --float, --string");
        options.kind = kind;
    } else if (arg == "--yes") {
        options.yes = true;
    } else if (arg == "--help") {
        options.help = true;
    } else {
        throw UsageError("unknown option " + arg);
    }
}

Options Parse(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t index = 0; index < args.size(); ++index) {
        // Only a double dash marks a flag, so a negative number such as -5 stays a word and can be
        // given to set. Flags may stand before, between or after the words.
        if (args[index].starts_with("--")) {
            ReadFlag(args, index, options);
        } else {
            options.words.push_back(args[index]);
        }
    }
    return options;
}

void ExpectWords(const Options& options, std::size_t count) {
    // The message reads words[0], so there must be at least one word; Run makes sure of that
    // before it calls a command.
    if (options.words.size() != count) throw UsageError("wrong number of arguments for " + options.words[0]);
}

fs::path StoreFile(const Options& options) {
    // An empty path stands for "no folder given" and leaves DataFolder to use the player's own
    // save.
    const DataFolder folder(options.dataDir.value_or(fs::path()), DataFolder::Default::playerSave);
    return folder.path() / SqliteSettingsStore::kFileName;
}

std::unique_ptr<SqliteSettingsStore> OpenStore(const Options& options, std::ostream& err) {
    auto store = SqliteSettingsStore::Open(StoreFile(options));
    // Notices from opening the store do not fail the command. They go to err so that the output of
    // list stays plain JSON.
    for (const std::string& notice : store->TakeNotices()) err << "roadguard prefs: " << notice << '\n';
    return store;
}

int WriteResult(const SqliteSettingsStore& store, std::ostream& err) {
    // The callers take no result from Set or DeleteAll, so a failed write is known only by a
    // non-empty error text. Ask after the write, and on the same store object.
    if (store.LastWriteError().empty()) return 0;
    err << "roadguard prefs: " << store.LastWriteError() << '\n';
    return 1;
}

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    // The shortest form of a float fits easily in 32 characters. to_chars writes no terminating
    // zero, so the string must be ended at result.ptr.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string ValueText(const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* real = std::get_if<float>(&value)) return FloatText(*real);
    return std::get<std::string>(value);
}

nlohmann::json ValueJson(const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    // Widening the float straight to double would bring out its rounding: 0.1f would be listed as
    // 0.10000000149011612. Going through the short text gives 0.1.
    if (const float* real = std::get_if<float>(&value)) return std::stod(FloatText(*real));
    return std::get<std::string>(value);
}

int List(const Options& options, std::ostream& out, std::ostream& err) {
    ExpectWords(options, 1);
    // Starts as an object so that an empty save prints {} and not null.
    nlohmann::json listing = nlohmann::json::object();
    for (const auto& [key, value] : OpenStore(options, err)->All()) {
        listing[key] = {{"kind", PrefKindName(PrefKindOf(value))}, {"value", ValueJson(value)}};
    }
    out << listing.dump(2) << '\n';
    return 0;
}

int Get(const Options& options, std::ostream& out, std::ostream& err) {
    ExpectWords(options, 2);
    const std::string& key = options.words[1];
    const auto value = OpenStore(options, err)->Get(key);
    // A missing key returns 1 with nothing on out, which a script can tell from a saved empty
    // string: that prints an empty line and returns 0.
    if (!value) {
        err << "roadguard prefs: nothing is saved under \"" << key << "\"\n";
        return 1;
    }
    out << ValueText(*value) << '\n';
    return 0;
}

// Accepts a text only when the whole of it is one number in range. "12" gives 12; "12x" is read up
// to the x, so ptr is not end; "+5" and " 5" are refused by from_chars, as is a number too large
// for the type.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

std::optional<PrefValue> ParseValue(const std::string& text, PrefKind kind) {
    switch (kind) {
        case PrefKind::Int: return ParseNumber<int>(text);
        case PrefKind::Float: {
            const auto real = ParseNumber<float>(text);
            // from_chars also reads "inf" and "nan". They are refused here, since JSON, which list
            // prints, has no such numbers.
            if (!real || !std::isfinite(*real)) return std::nullopt;
            return *real;
        }
        case PrefKind::String: return text;
    }
    return std::nullopt;
}

// The game's own kind for a key it uses; a flag names the kind of any other key.
PrefKind KindToSet(const std::string& key, const std::optional<PrefKind>& flag) {
    const PrefKey* known = PrefKeys::Find(key);
    if (!known) {
        if (!flag) throw UsageError("\"" + key + "\" is not a key the game uses; give its kind with --int, --float or --string");
        return *flag;
    }
    // The default value decides the kind, so --float on a key whose default is an int throws
    // instead of storing a second kind under that key.
    const PrefKind kind = PrefKindOf(known->defaultValue);
    if (flag && *flag != kind)
        throw UsageError("\"" + key + "\" holds " + PrefKindName(kind) + " values, not " + PrefKindName(*flag));
    return kind;
}

int Set(const Options& options, std::ostream& err) {
    ExpectWords(options, 3);
    const std::string& key = options.words[1];
    // Such a key or text would be stored, then break every listing and recording of the save.
    if (!engine::IsValidUtf8(key)) {
        err << "roadguard prefs: the key \"" << engine::PrintableUtf8(key) << "\" is not valid UTF-8\n";
        return 1;
    }
    if (!engine::IsValidUtf8(options.words[2])) {
        err << "roadguard prefs: the value for \"" << key << "\" is not valid UTF-8\n";
        return 1;
    }
    // Kind and value are settled before the store is opened, so a refused set writes nothing. A
    // clashing kind throws and ends with 2, while a text that does not parse returns 1.
    const PrefKind kind = KindToSet(key, options.kind);
    const auto value = ParseValue(options.words[2], kind);
    if (!value) {
        err << "roadguard prefs: \"" << options.words[2] << "\" is not a valid " << PrefKindName(kind) << " for \""
            << key << "\"\n";
        return 1;
    }
    const auto store = OpenStore(options, err);
    store->Set(key, *value);
    return WriteResult(*store, err);
}

bool Confirmed(const fs::path& file, std::ostream& out, std::istream& in) {
    out << "Delete every saved value in " << file.string() << "? [y/N] " << std::flush;
    // At the end of input the answer stays empty, which counts as no, so an unattended run without
    // --yes deletes nothing.
    std::string answer;
    std::getline(in, answer);
    return answer == "y" || answer == "Y" || answer == "yes";
}

int Reset(const Options& options, std::ostream& out, std::ostream& err, std::istream& in) {
    ExpectWords(options, 1);
    const fs::path file = StoreFile(options);
    // With --yes nothing is asked or read. Declining is a normal outcome: it returns 0 before the
    // store is opened.
    if (!options.yes && !Confirmed(file, out, in)) {
        out << "Nothing was deleted.\n";
        return 0;
    }
    const auto store = OpenStore(options, err);
    store->DeleteAll();
    return WriteResult(*store, err);
}

int Run(const Options& options, std::ostream& out, std::ostream& err, std::istream& in) {
    // Help wins over a missing or unknown command. Parse has already run, though, so an unknown
    // option on the same line still fails first.
    if (options.help) {
        out << kUsage;
        return 0;
    }
    if (options.words.empty()) throw UsageError("no command given");
    const std::string& command = options.words[0];
    if (command == "list") return List(options, out, err);
    if (command == "get") return Get(options, out, err);
    if (command == "set") return Set(options, err);
    if (command == "reset") return Reset(options, out, err, in);
    throw UsageError("unknown command \"" + command + "\"");
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::istream& in) {
    // Parse throws too, so it runs inside the try. UsageError is itself a std::exception and its
    // handler must stay first, or a bad command line would end with 1 and no usage text.
    try {
        return Run(Parse(args), out, err, in);
    } catch (const UsageError& error) {
        err << "roadguard prefs: " << error.what() << "\n\n" << kUsage;
        return 2;
    } catch (const std::exception& error) {
        err << "roadguard prefs: " << error.what() << '\n';
        return 1;
    }
}
