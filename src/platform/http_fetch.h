#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <stop_token>
#include <string>

namespace engine {

struct FetchLimits {
    std::chrono::milliseconds timeout{5000};
    std::size_t maxBytes = 1 << 20;
};

// What one fetch gave: the body, or why there is none in a few words of our own.
struct FetchResult {
    bool ok = false;
    std::string body;
    std::string problem;
};

// Fetches one document by address (http, https or file). Blocking: run it off the main thread.
// A stop request ends a fetch early as a failure.
class HttpFetch {
public:
    virtual ~HttpFetch() = default;
    virtual FetchResult Get(const std::string& address, const FetchLimits& limits, std::stop_token stop) = 0;
};

// The libcurl provider.
std::shared_ptr<HttpFetch> MakeCurlFetch();

}  // namespace engine
