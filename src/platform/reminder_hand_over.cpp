/*
 * Builds the systemd command lines that hand a reminder to the user's service manager or take it
 * back, and runs them through the CommandRunner. TimerCommand puts the timer's options first, then
 * the show command with the words from ShowArguments. ReadShowArguments is the other end, turning
 * those words back into a reminder, so the two must agree on each option's name and on whether it
 * takes a value.
 */
#include "platform/reminder_hand_over.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "platform/log.h"

namespace engine {

namespace {

using Words = std::vector<std::string>;

// The service manager expands "$NAME" and "${NAME}" in a unit's command line; "$$" is a plain "$".
std::string Literal(const std::string& word) {
    // Doubles each dollar sign, so "costs $5" is sent as "costs $$5" and arrives as written.
    std::string out;
    for (const char c : word) {
        out += c;
        if (c == '$') out += '$';
    }
    return out;
}

long long WholeSeconds(std::chrono::milliseconds time) {
    // Rounds up and never goes below one second: 1500 ms becomes 2, while zero or an overdue,
    // negative delay becomes 1.
    const long long seconds = (time.count() + 999) / 1000;
    return seconds < 1 ? 1 : seconds;
}

// The program's path is looked up as it is; only its arguments go through the expansion.
Words ServiceCommand(const Words& program, const Words& arguments) {
    Words words(program.begin(), program.end());
    for (std::size_t i = 1; i < words.size(); ++i) words[i] = Literal(words[i]);
    for (const std::string& word : arguments) words.push_back(Literal(word));
    return words;
}

std::string FirstLine(const std::string& text) {
    const auto end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

std::string Failure(const std::string& program, const CommandResult& result) {
    // Without an exit code the runner has already put the whole reason in errorOutput.
    if (!result.exitCode) return result.errorOutput;
    std::string reason = program + " exited with " + std::to_string(*result.exitCode);
    if (!result.errorOutput.empty()) reason += ": " + FirstLine(result.errorOutput);
    return reason;
}

}  // namespace

ReminderHandOver::ReminderHandOver(std::shared_ptr<CommandRunner> runner, Setup setup)
    : runner_(std::move(runner)), setup_(std::move(setup)) {}

// HandOver and TakeBack both get the name from here, so a later run finds the timer by id alone as
// long as the prefix stays the same.
std::string ReminderHandOver::UnitName(int id) const { return setup_.unitPrefix + std::to_string(id); }

Words ReminderHandOver::TimerCommand(const RepeatingNotification& n, std::chrono::milliseconds firstDelay) const {
    // --collect: a failed showing must not keep the unit's name taken for the next hand-over.
    Words words{"systemd-run", "--user", "--quiet", "--collect", "--unit=" + UnitName(n.id),
                "--on-active=" + std::to_string(WholeSeconds(firstDelay)) + "s"};
    // Without an interval the timer has only its first delay and fires once.
    if (n.repeatMs > 0)
        words.push_back("--on-unit-active=" + std::to_string(WholeSeconds(std::chrono::milliseconds(n.repeatMs))) + "s");
    // By default systemd may delay a timer by up to a minute to group wake-ups.
    words.push_back("--timer-property=AccuracySec=1s");
    // The service starts from the manager's environment, not this program's, so needed variables
    // are passed by name. Unset ones are left out.
    for (const std::string& name : setup_.keptVariables)
        if (const char* value = std::getenv(name.c_str())) words.push_back("--setenv=" + name + "=" + value);
    // Must come after the timer's options: systemd-run takes everything from the program's name
    // onwards as the command to run.
    const Words service = ServiceCommand(setup_.showCommand, ShowArguments(n));
    words.insert(words.end(), service.begin(), service.end());
    return words;
}

bool ReminderHandOver::HandOver(const RepeatingNotification& n, std::chrono::milliseconds firstDelay) {
    const CommandResult result = runner_->Run(TimerCommand(n, firstDelay));
    if (!result.Succeeded()) {
        Log::Info("notifications: reminder " + std::to_string(n.id) + " could not be handed over (" +
                  Failure("systemd-run", result) + "); it goes with the program");
        return false;
    }
    Log::Info("notifications: reminder " + std::to_string(n.id) + " handed over to the user's service manager as " +
              UnitName(n.id) + ".timer");
    return true;
}

// The result is ignored, since having no such timer is an ordinary case.
void ReminderHandOver::TakeBack(int id) { runner_->Run({"systemctl", "--user", "stop", UnitName(id) + ".timer"}); }

Words ReminderHandOver::ShowArguments(const RepeatingNotification& n) {
    Words words{"--title", n.title, "--message", n.message};
    // Empty texts are left out, and the reader then leaves those fields as they were.
    if (!n.largeIcon.empty()) words.insert(words.end(), {"--icon", n.largeIcon});
    if (!n.soundName.empty()) words.insert(words.end(), {"--sound-name", n.soundName});
    if (!n.sound) words.push_back("--silent");
    for (const std::string& action : n.actions) words.insert(words.end(), {"--action", action});
    return words;
}

// Fields that no word mentions keep the values n came with. On failure n may already be partly
// filled.
bool ReminderHandOver::ReadShowArguments(const Words& words, RepeatingNotification& n, std::string& error) {
    // Maps each option to the field it fills, so the loop can store a value without a branch for
    // each option.
    const std::map<std::string, std::string*> texts{
        {"--title", &n.title}, {"--message", &n.message}, {"--icon", &n.largeIcon}, {"--sound-name", &n.soundName}};
    bool hasMessage = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--silent") {
            n.sound = false;
            continue;
        }
        const bool isAction = word == "--action";
        const auto text = texts.find(word);
        if (!isAction && text == texts.end()) {
            error = "unknown argument \"" + word + "\"";
            return false;
        }
        if (i + 1 == words.size()) {
            error = word + " needs a value";
            return false;
        }
        // The next word is taken as the value whatever it looks like, so "--message --silent"
        // gives the message "--silent" and leaves the sound alone.
        const std::string& value = words[++i];
        if (isAction) {
            n.actions.push_back(value);
        } else {
            *text->second = value;
        }
        // Only the option's presence counts; an empty message is accepted.
        hasMessage = hasMessage || word == "--message";
    }
    if (!hasMessage) error = "--message is missing";
    return hasMessage;
}

}  // namespace engine
