/*
 * Turns command-line words into calls on handlers the caller supplies, stopping at the first
 * fault.
 */
#include "app/desktop_flags.h"

namespace desktop_flags {

std::optional<Difficulty> ParseDifficulty(const std::string& name) {
    if (name == "normal") return Difficulty::normal;
    if (name == "hard") return Difficulty::hard;
    if (name == "veryHard") return Difficulty::veryHard;
    return std::nullopt;
}

std::optional<std::string> Parse(const std::vector<std::string>& args, const std::map<std::string, Handler>& flags,
                                 const std::map<std::string, std::function<void()>>& switches) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Switches are looked up first, so a name in both maps never takes a value.
        if (auto s = switches.find(flag); s != switches.end()) {
            s->second();
            continue;
        }
        auto f = flags.find(flag);
        if (f == flags.end()) return "unknown option " + flag;
        if (i + 1 >= args.size()) return flag + " needs a value";
        // Steps past the value so it is not read as a flag. Any word is taken: in "--map --out"
        // the handler of --map gets "--out".
        const std::string& value = args[++i];
        if (!f->second(value)) return "bad value for " + flag + ": \"" + value + "\"";
    }
    // No message means success. After a fault, handlers already called keep their effect.
    return std::nullopt;
}

bool WantsHelp(const std::vector<std::string>& args) {
    for (const auto& a : args)
        if (a == "--help" || a == "-h") return true;
    return false;
}

}  // namespace desktop_flags
