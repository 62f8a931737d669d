#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "platform/http_fetch.h"

namespace engine {

struct RemoteConfigSettings {
    std::string address;  // empty: nothing is fetched
    FetchLimits limits;
    // The settings-store key of the last good answer, used from the next start on.
    std::string keptAnswerKey = "RemoteConfigAnswer";
};

// The "fetched" notification: whether new values arrived, and why not when they did not.
struct FetchedNotice {
    bool updated = false;
    std::string problem;
};

// Remote configuration: string values by key, fetched once off the main thread. The values in
// force are the newest good answer, this run's or the one kept in the settings store; a key
// neither holds reads as its fallback.
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string>;

    RemoteConfigService(std::shared_ptr<HttpFetch> fetch, RemoteConfigSettings settings);
    // Stops a fetch still running and waits for its thread.
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // Takes the kept answer and starts the fetch. The notification comes through Poll, once the
    // fetch is over (at the first Poll when there is no address). A later call only replaces the
    // handler, which then gets the last notification again.
    void Start(std::function<void(const FetchedNotice&)> onFetched);
    // On the main thread, once a frame: delivers the notification when it is due.
    void Poll();
    std::string GetString(const std::string& key, const std::string& fallback) const;

    // A good answer is a JSON object whose every value is a string: its values, or what is wrong.
    static std::variant<Values, std::string> ReadAnswer(const std::string& body);

    // The service of this run, for the game to find; one with no address until one is set.
    static void Use(std::shared_ptr<RemoteConfigService> service);
    static std::shared_ptr<RemoteConfigService> Current();

private:
    struct Pending {
        std::mutex mutex;
        std::optional<FetchResult> result;
    };

    void TakeKeptAnswer();
    FetchedNotice Settle(const FetchResult& result);
    void Deliver(FetchedNotice notice);

    std::shared_ptr<HttpFetch> fetch_;
    RemoteConfigSettings settings_;
    std::function<void(const FetchedNotice&)> onFetched_;
    std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
    std::optional<FetchedNotice> lastNotice_;
    bool started_ = false;
    bool redeliver_ = false;
    bool hasKeptAnswer_ = false;
    Values values_;
    std::jthread worker_;
};

}  // namespace engine
