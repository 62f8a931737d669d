/*
 * Picks the headless command named by the first word and passes it the remaining words and the
 * streams; the command's return value becomes the exit code. TakeVerboseFlag edits the argument
 * list in place, so it has to run before RunCli for a leading "--verbose" not to be taken as the
 * command. The words DesktopModule::Run handles with the desktop module, such as play, have no
 * branch here and would end as unknown commands.
 */
#include "app/cli.h"

#include <algorithm>
#include <iostream>

#include "app/campaign_command.h"
#include "app/giftcode_command.h"
#include "app/prefs_command.h"
#include "app/replay_command.h"
#include "app/shop_command.h"
#include "app/simulate_command.h"
#include "app/validate_command.h"

namespace {

const char* kUsage =
    "usage: roadguard <command> [options]\n"
    "\n"
    "commands:\n"
    "  play [--map N] [--fullscreen] ...        the game in a window (the default)\n"
    "  screenshot --map N --out FILE.png ...    save a frame of a headless match\n"
    "  prefs list|get KEY|set KEY VALUE|reset   inspect and edit a save\n"
    "  validate [DIR] [--summary [--json]]      check the content files\n"
    "  simulate --map N [--bot NAME] ...        play one match headless, print its result\n"
    "  replay FILE [--check]                    play a recorded match again, print its result\n"
    "  giftcode CODE [--data-dir DIR] ...       redeem a gift code on a save, print the outcome\n"
    "  shop buy item N|upgrade K|product ID ... buy headless through the shop, print what happened\n"
    "  campaign --days N [--bot NAME] ...       play the whole game day after day, check its books\n"
    "\n"
    "options everywhere: --help, --version, --verbose (the game's log lines on stderr;\n"
    "the window otherwise writes them to roadguard.log beside the save)\n";

}  // namespace

// The command is the first word that is not the flag, so "--verbose notify --verbose" loses its
// first word and keeps the last as notification text, while "--verbose replay FILE --verbose"
// loses both.
bool TakeVerboseFlag(std::vector<std::string>& args) {
    const std::string flag = "--verbose";
    const auto command = std::find_if(args.begin(), args.end(), [&](const std::string& a) { return a != flag; });
    // The words of "notify" are a notification's texts, which may be anything; it logs to stderr anyway.
    const auto end = command != args.end() && *command == "notify" ? command : args.end();
    // std::remove moves the kept words to the front of the range and returns their new end. What
    // lies from there to end is left over and is erased below; words from end onwards stay as they
    // were.
    const auto kept = std::remove(args.begin(), end, flag);
    const bool found = kept != end;
    args.erase(kept, end);
    return found;
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::istream& in) {
    // No words at all is a usage error with code 2, though the same text is printed as for help,
    // which gives 0. The check also protects each args[0] below.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        out << kUsage;
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        out << "roadguard " << ROADGUARD_VERSION << '\n';
        return 0;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "prefs") return RunPrefsCommand(rest, out, err, in);
    if (args[0] == "validate") return RunValidateCommand(rest, out, err);
    if (args[0] == "simulate") return RunSimulateCommand(rest, out, err);
    if (args[0] == "replay") return RunReplayCommand(rest, out, err);
    if (args[0] == "giftcode") return RunGiftCodeCommand(rest, out, err);
    if (args[0] == "shop") return RunShopCommand(rest, out, err);
    if (args[0] == "campaign") return RunCampaignCommand(rest, out, err);
    err << "roadguard: unknown command \"" << args[0] << "\"\n" << kUsage;
    return 2;
}
