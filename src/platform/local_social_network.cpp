/*
 * Answers social requests from a friends file, the stored player name and values held in memory.
 * Requests work out their result during the call, but Later queues the callback and Update runs
 * it, in the order asked. LogIn loads the friends and opens the way for Get, GetPicture and Post,
 * which until then report "not logged in". Invitations and shared links need no login; they raise
 * the cover at once and lower it from the queue.
 */
#include "platform/local_social_network.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/local_game_services.h"
#include "platform/log.h"
#include "platform/percent_encoding.h"
#include "platform/player_prefs.h"
#include "platform/system_shell.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr std::size_t kScoresListed = 20;
constexpr int kPicturePixels = 128;

void Problem(const std::string& line) { Log::Info("friends: " + line); }

// The decoded steps of a request path, without its query.
std::vector<std::string> PathSteps(const std::string& path) {
    // Without a '?' find gives npos, and substr then takes the whole path.
    const std::string bare = path.substr(0, path.find('?'));
    std::vector<std::string> steps;
    std::size_t at = 0;
    while (at < bare.size()) {
        const std::size_t slash = bare.find('/', at);
        const std::size_t end = slash == std::string::npos ? bare.size() : slash;
        // Empty steps are dropped, so "/me//picture/" gives "me" and "picture". Decoding follows
        // the split, so an encoded slash stays within its step instead of making a new one.
        if (end > at) steps.push_back(PercentDecode(bare.substr(at, end - at)));
        at = end + 1;
    }
    return steps;
}

// One entry of the friends file, or none (logged) when it is not usable.
std::optional<LocalSocialNetwork::Person> ReadPerson(const json& entry, std::size_t index) {
    const std::string where = "friends[" + std::to_string(index) + "]";
    if (!entry.is_object()) {
        Problem(where + " is not an object");
        return std::nullopt;
    }
    LocalSocialNetwork::Person p;
    // A missing field passes and leaves the text empty; only a field of another type fails. A
    // missing name is therefore caught by the empty check below, not here.
    const auto text = [&](const char* field, std::string& into) {
        if (!entry.contains(field)) return true;
        if (!entry[field].is_string()) return false;
        into = entry[field].get<std::string>();
        return true;
    };
    if (!text("name", p.name) || !text("id", p.id) || !text("picture", p.picture) || p.name.empty()) {
        Problem(where + ": \"name\" must be a text that is not empty; \"id\" and \"picture\" texts");
        return std::nullopt;
    }
    if (!entry.contains("score") || !entry["score"].is_number_integer()) {
        Problem(where + ".score must be a whole number");
        return std::nullopt;
    }
    // Read as long long and clamped before narrowing, so 3000000000 becomes 2147483647 and -5
    // becomes 0 instead of wrapping.
    p.score = static_cast<int>(std::clamp<long long>(entry["score"].get<long long>(), 0, std::numeric_limits<int>::max()));
    if (p.id.empty()) p.id = p.name;
    return p;
}

}  // namespace

LocalSocialNetwork::LocalSocialNetwork(std::filesystem::path dataFolder, std::string inviteLink, std::string defaultPicture)
    : folder_(std::move(dataFolder)), inviteLink_(std::move(inviteLink)), defaultPicture_(std::move(defaultPicture)) {}

void LocalSocialNetwork::Initialize(std::function<void()> done, CoverListener cover) {
    cover_ = std::move(cover);
    // initialized_ turns true in Update, not here, and just before done, so done already sees the
    // network as initialized.
    Later([this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

// Both results are cleared first, so a new login with a missing or bad file leaves no friends or
// picture from the one before.
void LocalSocialNetwork::LoadFriends() {
    friends_.clear();
    playerPicture_.clear();
    const std::filesystem::path file = folder_ / kFriendsFile;
    std::ifstream in(file);
    if (!in) {
        Problem("no friends file at " + file.string());
        return;
    }
    // The false turns exceptions off: bad JSON comes back as a discarded value, tested next.
    const json document = json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Problem(file.string() + " is not a JSON object");
        return;
    }
    // The player's picture is optional. Each test guards the one after it, and a value of the
    // wrong type is passed over without a log line.
    if (document.contains("player") && document["player"].is_object() && document["player"].contains("picture") &&
        document["player"]["picture"].is_string())
        playerPicture_ = document["player"]["picture"].get<std::string>();
    if (!document.contains("friends")) return;
    if (!document["friends"].is_array()) {
        Problem(file.string() + ": \"friends\" must be a list");
        return;
    }
    // An unusable entry is left out and the rest keep their file order. Of two friends with the
    // same id, FindById gives the first.
    for (std::size_t i = 0; i < document["friends"].size(); ++i)
        if (auto person = ReadPerson(document["friends"][i], i)) friends_.push_back(std::move(*person));
}

// Login succeeds even without a usable friends file, and hands the requested permissions back
// unchanged. The file is read again each time, so edits to it show after the next login.
void LocalSocialNetwork::LogIn(const std::vector<std::string>& permissions, std::function<void(const SocialLogin&)> done) {
    LoadFriends();
    loggedIn_ = true;
    Later([done = std::move(done), login = SocialLogin{true, kPlayerId, permissions, {}}] { done(login); });
}

// Built afresh on each call, so a changed display name shows in the next answer.
LocalSocialNetwork::Person LocalSocialNetwork::Player() const {
    const std::string name = PlayerPrefs::GetString(LocalGameServices::kNameKey);
    return {kPlayerId, name.empty() ? "Player" : name, playerPicture_, playerScore_};
}

const LocalSocialNetwork::Person* LocalSocialNetwork::FindById(const std::string& id) const {
    for (const Person& p : friends_)
        if (p.id == id) return &p;
    return nullptr;
}

// The steps must match as a whole; any other path gives an empty body and sets error. One friend
// in "app/scores" comes out as {"data":[{"score":7,"user":{"id":"ann","name":"Ann"}}]}.
std::string LocalSocialNetwork::Answer(const std::string& path, std::string& error) const {
    const std::vector<std::string> steps = PathSteps(path);
    if (steps == std::vector<std::string>{"me"}) return json{{"id", kPlayerId}, {"name", Player().name}}.dump();
    if (steps == std::vector<std::string>{"app", "scores"}) {
        json data = json::array();
        // Friends are listed in file order, not by score, so of 25 friends the first 20 appear.
        for (std::size_t i = 0; i < friends_.size() && i < kScoresListed; ++i)
            data.push_back({{"score", friends_[i].score}, {"user", {{"id", friends_[i].id}, {"name", friends_[i].name}}}});
        return json{{"data", data}}.dump();
    }
    error = "no such request: " + path;
    return {};
}

void LocalSocialNetwork::Get(const std::string& path, std::function<void(const SocialAnswer&)> done) {
    SocialAnswer answer;
    if (!loggedIn_) {
        answer.error = "not logged in";
    } else {
        answer.body = Answer(path, answer.error);
    }
    // A refusal takes the same delayed way as an answer, so callers handle both in one callback.
    Later([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

LocalSocialNetwork::Resolved LocalSocialNetwork::ResolvePicture(const std::string& relative) const {
    const std::filesystem::path given(relative);
    if (relative.empty()) return {std::nullopt, "no picture is given"};
    // Joining an absolute path to folder_ would discard folder_, so it is refused before the join.
    if (given.is_absolute()) return {std::nullopt, "the picture \"" + relative + "\" is not a path inside the data folder"};
    std::error_code error;
    // Both paths are made canonical so that symbolic links and ".." are resolved before they are
    // compared; a link inside the folder counts by where it leads.
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder_, error);
    const std::filesystem::path full = std::filesystem::weakly_canonical(folder_ / given, error);
    // With the folder at /data, "faces/../me.svg" comes out as "me.svg" and is accepted, while
    // "../me.svg" keeps its leading ".." and is refused.
    const std::filesystem::path inside = full.lexically_relative(base);
    if (error || inside.empty() || *inside.begin() == "..")
        return {std::nullopt, "the picture \"" + relative + "\" lies outside the data folder"};
    if (!std::filesystem::is_regular_file(full, error)) return {std::nullopt, "the picture \"" + relative + "\" does not exist"};
    // The comparison is case-sensitive, so "me.SVG" is refused.
    if (full.extension() != ".svg") return {std::nullopt, "the picture \"" + relative + "\" is not an SVG picture"};
    return {full, {}};
}

SocialPicture LocalSocialNetwork::PictureOf(const std::string& path) const {
    const std::vector<std::string> steps = PathSteps(path);
    if (steps.size() != 2 || steps[1] != "picture") return {"no such request: " + path, nullptr};
    // Player returns a value, and person may point to it, so it is kept in a local until the end.
    // Its address also tells the player from a friend below.
    const Person player = Player();
    // "me" and the player's id are tested first, so a friend listed under either id is not reached
    // here.
    const Person* person = steps[0] == "me" || steps[0] == kPlayerId ? &player : FindById(steps[0]);
    if (!person) return {"nobody has the id \"" + steps[0] + "\"", nullptr};
    const Resolved resolved = ResolvePicture(person->picture);
    // The player is shown in any case, with the default picture when their own cannot be used.
    if (!resolved.file && person == &player && !defaultPicture_.empty()) {
        // Having no picture is normal and stays quiet; only one that was named and could not be
        // used is logged.
        if (!player.picture.empty()) Problem("player: " + resolved.problem);
        return {{}, SpriteNamed(defaultPicture_, kPicturePixels, kPicturePixels)};
    }
    if (!resolved.file) return {resolved.problem, nullptr};
    return {{}, SpriteNamed(resolved.file->string(), kPicturePixels, kPicturePixels)};
}

void LocalSocialNetwork::GetPicture(const std::string& path, std::function<void(const SocialPicture&)> done) {
    SocialPicture picture = loggedIn_ ? PictureOf(path) : SocialPicture{"not logged in", nullptr};
    Later([done = std::move(done), picture = std::move(picture)] { done(picture); });
}

void LocalSocialNetwork::Post(const std::string& path, const std::map<std::string, std::string>& form,
                              std::function<void(const SocialAnswer&)> done) {
    SocialAnswer answer;
    const auto score = form.find("score");
    if (!loggedIn_) {
        answer.error = "not logged in";
    } else if (PathSteps(path) != std::vector<std::string>{"me", "scores"} || score == form.end()) {
        answer.error = "no such request: " + path;
    } else {
        // The new score replaces the old one even when lower, and lives in memory only. Text that
        // does not start with a number gives 0.
        playerScore_ = std::atoi(score->second.c_str());
        answer.body = json{{"success", true}}.dump();
    }
    Later([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

void LocalSocialNetwork::AppRequest(const std::string& message, const std::string& title,
                                    std::function<void(int recipients, const std::string& error)> done) {
    if (cover_) cover_(true);
    const bool copied = CopyToClipboard(title + "\n" + message + (inviteLink_.empty() ? "" : "\n" + inviteLink_));
    // A successful copy counts every loaded friend as a recipient, a failed one none. The count is
    // taken now, so a login before the next Update does not change it.
    const int recipients = copied ? static_cast<int>(friends_.size()) : 0;
    Later([this, done = std::move(done), recipients, copied] {
        // The cover is lowered before done runs, so if done starts another request, the cover that
        // request raises stays up.
        if (cover_) cover_(false);
        done(recipients, copied ? std::string() : "the invitation could not be put on the clipboard");
    });
}

// The title and description are not used; only the address goes to the browser.
void LocalSocialNetwork::ShareLink(const std::string& address, const std::string&, const std::string&,
                                   std::function<void(const std::string& error)> done) {
    if (cover_) cover_(true);
    const bool opened = OpenUrl(address);
    Later([this, done = std::move(done), opened] {
        if (cover_) cover_(false);
        done(opened ? std::string() : "the browser did not open");
    });
}

void LocalSocialNetwork::Update() {
    std::deque<std::function<void()>> due;
    // Requests made inside a callback land in the emptied queue and run in the next Update, so
    // this loop ends.
    due.swap(answers_);
    for (auto& answer : due) answer();
}

}  // namespace engine
