/*
 * Loads string settings from a JSON answer that is fetched on a worker thread and applied on the
 * thread that calls Poll. Start first reads the answer kept in PlayerPrefs, so GetString can serve
 * its values while the fetch runs. The worker leaves its result in the mutex-guarded slot behind
 * pending_; Poll empties that slot, Settle turns the result into values and a notice, and Deliver
 * passes the notice on. The other members have no lock, so one thread has to make the calls.
 */
#include "platform/remote_config_service.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/log.h"
#include "platform/player_prefs.h"

namespace engine {

namespace {

std::shared_ptr<RemoteConfigService>& Installed() {
    static std::shared_ptr<RemoteConfigService> service;
    return service;
}

const char* TypeName(const nlohmann::json& value) { return value.type_name(); }

}  // namespace

RemoteConfigService::RemoteConfigService(std::shared_ptr<HttpFetch> fetch, RemoteConfigSettings settings)
    : fetch_(std::move(fetch)), settings_(std::move(settings)) {}

RemoteConfigService::~RemoteConfigService() {
    // Not joinable when Start never ran or found no address. The stop request precedes the join so
    // that the fetch can end early.
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

std::variant<RemoteConfigService::Values, std::string> RemoteConfigService::ReadAnswer(const std::string& body) {
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded()) return std::string("the answer is not JSON");
    if (!answer.is_object()) return std::string("the answer is JSON ") + TypeName(answer) + ", not an object";
    Values values;
    for (const auto& [key, value] : answer.items()) {
        // One wrong value rejects the whole answer, so it is never applied in part:
        // {"a":"1","b":2} fails on "b".
        if (!value.is_string())
            return "the key \"" + key + "\" holds " + TypeName(value) + ", not a string";
        values[key] = value.get<std::string>();
    }
    return values;
}

void RemoteConfigService::TakeKeptAnswer() {
    const std::string kept = PlayerPrefs::GetString(settings_.keptAnswerKey);
    if (kept.empty()) return;
    auto read = ReadAnswer(kept);
    if (auto* values = std::get_if<Values>(&read)) {
        values_ = std::move(*values);
        hasKeptAnswer_ = true;
    } else {
        Log::Info("remote config: the kept answer is not used: " + std::get<std::string>(read));
    }
}

void RemoteConfigService::Start(std::function<void(const FetchedNotice&)> onFetched) {
    onFetched_ = std::move(onFetched);
    if (started_) {
        // With no notice delivered yet there is nothing to repeat; the new handler gets the first
        // one when it comes.
        redeliver_ = lastNotice_.has_value();
        return;
    }
    started_ = true;
    TakeKeptAnswer();
    if (settings_.address.empty() || !fetch_) {
        // Using the same slot as a real fetch makes the handler run from Poll, not inside Start.
        // No lock is needed, since no worker exists yet.
        pending_->result = FetchResult{false, "", "no address is set"};
        return;
    }
    worker_ = std::jthread([fetch = fetch_, pending = pending_, address = settings_.address,
                            limits = settings_.limits](std::stop_token stop) {
        // The request runs before the lock is taken, so Poll never waits on the network.
        FetchResult result = fetch->Get(address, limits, stop);
        const std::lock_guard lock(pending->mutex);
        pending->result = std::move(result);
    });
}

void RemoteConfigService::Poll() {
    if (redeliver_) {
        redeliver_ = false;
        if (onFetched_) onFetched_(*lastNotice_);
    }
    std::optional<FetchResult> result;
    {
        const std::lock_guard lock(pending_->mutex);
        result = std::exchange(pending_->result, std::nullopt);
    }
    if (result) Deliver(Settle(*result));
}

FetchedNotice RemoteConfigService::Settle(const FetchResult& result) {
    std::string problem = result.problem;
    if (result.ok) {
        auto read = ReadAnswer(result.body);
        if (auto* values = std::get_if<Values>(&read)) {
            // The map is replaced, not merged: a key missing from this answer reads as its
            // fallback, even if the kept answer had it.
            values_ = std::move(*values);
            PlayerPrefs::SetString(settings_.keptAnswerKey, nlohmann::json(values_).dump());
            Log::Info("remote config: new values from " + settings_.address);
            return {true, ""};
        }
        problem = std::get<std::string>(read);
    }
    Log::Info("remote config: " + problem + "; " +
              (hasKeptAnswer_ ? "the answer kept from an earlier start stays" : "the built-in defaults stay"));
    return {false, problem};
}

void RemoteConfigService::Deliver(FetchedNotice notice) {
    lastNotice_ = notice;
    if (onFetched_) onFetched_(notice);
}

std::string RemoteConfigService::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void RemoteConfigService::Use(std::shared_ptr<RemoteConfigService> service) { Installed() = std::move(service); }

std::shared_ptr<RemoteConfigService> RemoteConfigService::Current() {
    if (!Installed()) Installed() = std::make_shared<RemoteConfigService>(nullptr, RemoteConfigSettings{});
    return Installed();
}

}  // namespace engine
