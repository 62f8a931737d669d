/*
 * Fetches an address into memory through libcurl, whose functions are bound by name at run time.
 * Get makes a handle for each call, points the write and progress callbacks at a Transfer on its
 * own stack, and blocks until the transfer ends. The outcome becomes either a body or a message
 * from Problem.
 */
#include <curl/curl.h>
#include <dlfcn.h>

#include "platform/dynamic_symbol.h"
#include "platform/http_fetch.h"

namespace engine {

namespace {

// libcurl and the two dozen libraries it brings are mapped on the first fetch, not at start: most runs
// (headless matches, tools) never fetch, and mapping them costs several megabytes of every process.
struct CurlLibrary {
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    bool loaded = false;
};

CurlLibrary LoadCurl() {
    CurlLibrary c;
    // RTLD_NOW resolves the symbols here, so an incomplete library fails at the open and not in
    // mid-transfer.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return c;
    CURLcode (*globalInit)(long) = nullptr;
    BindSymbol(library, "curl_global_init", globalInit);
    BindSymbol(library, "curl_easy_init", c.easyInit);
    BindSymbol(library, "curl_easy_setopt", c.easySetopt);
    BindSymbol(library, "curl_easy_perform", c.easyPerform);
    BindSymbol(library, "curl_easy_getinfo", c.easyGetinfo);
    BindSymbol(library, "curl_easy_cleanup", c.easyCleanup);
    BindSymbol(library, "curl_easy_strerror", c.easyStrerror);
    // Evaluated left to right, so globalInit is called only when every pointer was found. If
    // anything fails, loaded stays false and Get reports that the client cannot start.
    c.loaded = globalInit && c.easyInit && c.easySetopt && c.easyPerform && c.easyGetinfo && c.easyCleanup &&
               c.easyStrerror && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return c;
}

// Loaded once per process and kept to its end, as libcurl's global state wants.
const CurlLibrary& Curl() {
    // C++ initialises a local static once even when threads race here. A failed load is kept too,
    // so it is not tried again.
    static const CurlLibrary library = LoadCurl();
    return library;
}

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooBig = false;
    std::stop_token stop;
};

// curl may call this many times for one answer. Returning less than n makes it abort the transfer.
// With maxBytes 10 and 8 bytes held, a block of 2 fits and a block of 3 is refused whole.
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

// A non-zero return makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

std::string Problem(CURLcode code, const Transfer& t, const FetchLimits& limits) {
    // Tested before the code, because a refused write arrives as curl's general write error, which
    // would hide the reason.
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
        default: return Curl().easyStrerror(code);
    }
}

class CurlFetch final : public HttpFetch {
public:
    FetchResult Get(const std::string& address, const FetchLimits& limits, std::stop_token stop) override {
        const CurlLibrary& api = Curl();
        CURL* curl = api.loaded ? api.easyInit() : nullptr;
        if (!curl) return {false, "", "the HTTP client cannot start"};
        Transfer t;
        t.maxBytes = limits.maxBytes;
        t.stop = std::move(stop);
        api.easySetopt(curl, CURLOPT_URL, address.c_str());
        api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // Narrower than the list above: a caller may ask for a file address, but a redirect may
        // not lead to one.
        api.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        api.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        api.easySetopt(curl, CURLOPT_MAXREDIRS, 5L);
        api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
        // The function is variadic and reads a long here, so the count needs the explicit cast.
        api.easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        api.easySetopt(curl, CURLOPT_WRITEFUNCTION, Write);
        api.easySetopt(curl, CURLOPT_WRITEDATA, &t);
        // curl leaves progress calls off by default; without this line Progress would not run and
        // a stop request would go unseen.
        api.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
        api.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        api.easySetopt(curl, CURLOPT_XFERINFODATA, &t);
        const CURLcode code = api.easyPerform(curl);
        long status = 0;
        // Must come before the cleanup, which frees the handle.
        api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        api.easyCleanup(curl);
        if (code != CURLE_OK) return {false, "", Problem(code, t, limits)};
        // file addresses have no status; an HTTP answer must be a success.
        if (status != 0 && (status < 200 || status > 299)) return {false, "", "HTTP status " + std::to_string(status)};
        return {true, std::move(t.body), ""};
    }
};

}  // namespace

std::shared_ptr<HttpFetch> MakeCurlFetch() { return std::make_shared<CurlFetch>(); }

}  // namespace engine
