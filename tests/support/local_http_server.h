#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server on 127.0.0.1 for tests: each path answers with a scripted reply. A reply
// may stall (hold the connection without answering until the server stops) or promise more body
// than it sends.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool stall = false;
        std::size_t promisedLength = 0;  // above the body's size: the answer is cut short
    };

    explicit LocalHttpServer(std::map<std::string, Reply> replies);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const;

private:
    void Accept();
    void Serve(int client);

    std::map<std::string, Reply> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<std::thread> clients_;
    std::thread acceptor_;
};
