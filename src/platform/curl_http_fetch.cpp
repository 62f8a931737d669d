#include <curl/curl.h>

#include <mutex>

#include "platform/http_fetch.h"

namespace engine {

namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooBig = false;
    std::stop_token stop;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
        t->tooBig = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

std::string Problem(CURLcode code, const Transfer& t, const FetchLimits& limits) {
    if (t.tooBig) return "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return "no answer within " + std::to_string(limits.timeout.count()) + " ms";
        case CURLE_PARTIAL_FILE: return "the answer was cut short";
        case CURLE_ABORTED_BY_CALLBACK: return "the fetch was stopped";
        case CURLE_COULDNT_RESOLVE_HOST: return "the host is unknown";
        case CURLE_COULDNT_CONNECT: return "no connection to the host";
        case CURLE_FILE_COULDNT_READ_FILE: return "the file cannot be read";
        case CURLE_UNSUPPORTED_PROTOCOL: return "only http, https and file addresses are fetched";
        case CURLE_URL_MALFORMAT: return "the address is not a URL";
        default: return curl_easy_strerror(code);
    }
}

class CurlFetch final : public HttpFetch {
public:
    CurlFetch() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    FetchResult Get(const std::string& address, const FetchLimits& limits, std::stop_token stop) override {
        CURL* curl = curl_easy_init();
        if (!curl) return {false, "", "the HTTP client cannot start"};
        Transfer t;
        t.maxBytes = limits.maxBytes;
        t.stop = std::move(stop);
        curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
        const CURLcode code = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        if (code != CURLE_OK) return {false, "", Problem(code, t, limits)};
        // file addresses have no status; an HTTP answer must be a success.
        if (status != 0 && (status < 200 || status > 299)) return {false, "", "HTTP status " + std::to_string(status)};
        return {true, std::move(t.body), ""};
    }
};

}  // namespace

std::shared_ptr<HttpFetch> MakeCurlFetch() { return std::make_shared<CurlFetch>(); }

}  // namespace engine
