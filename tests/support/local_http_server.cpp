/*
 * A small HTTP server on the loopback address that answers each path with a scripted reply. The
 * constructor opens the listening socket and starts one thread that accepts connections, and each
 * connection is then served on a thread of its own. Serve reads the request, looks up the path and
 * sends the reply, or holds the connection open. The stopping_ flag ends both the accept loop and
 * held connections, and the destructor joins every thread.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

void SendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // hung up into an error return, where SIGPIPE would end the test process.
        const ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// The path of the request line "GET /path HTTP/1.1".
std::string RequestPath(int client) {
    std::string request;
    char buffer[1024];
    // A request can arrive in pieces, so reading goes on to the blank line that ends the headers.
    // The size limit stops a request that never gets there.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from
    // position 4.
    const auto first = request.find(' ');
    const auto second = request.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos) return "";
    return request.substr(first + 1, second - first - 1);
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, Reply> replies) : replies_(std::move(replies)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which makes the system pick a free one. getsockname then reports which it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the test server cannot listen");
    port_ = ntohs(address.sin_port);
    // Started last, so the thread finds a listening socket and a failed set-up throws with no
    // thread running.
    acceptor_ = std::thread([this] { Accept(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    // Joined before the clients, because after this no new thread can be added to clients_.
    acceptor_.join();
    ::close(listener_);
    const std::lock_guard lock(mutex_);
    for (std::thread& client : clients_) client.join();
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Accept() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms limit brings the loop back to check stopping_. A plain accept could block for
        // good with no client.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        const std::lock_guard lock(mutex_);
        clients_.emplace_back([this, client] { Serve(client); });
    }
}

void LocalHttpServer::Serve(int client) {
    const std::string path = RequestPath(client);
    const auto found = replies_.find(path);
    // A path without a script gets a 404, so a wrong address in a test shows up as an ordinary
    // HTTP error.
    const Reply reply = found == replies_.end() ? Reply{404, "no such page"} : found->second;
    // Sends not a single byte and keeps the connection open until the server is destroyed, as a
    // client's timeout needs.
    if (reply.stall) {
        while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(client);
        return;
    }
    // A promise longer than the body yields a cut-off reply: 50 announced with 10 bytes sent, then
    // the connection closes. A shorter promise has no effect, as the body's size wins.
    const std::size_t length = std::max(reply.promisedLength, reply.body.size());
    SendAll(client, "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\nContent-Type: application/json\r\n" +
                        "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n" + reply.body);
    ::close(client);
}
