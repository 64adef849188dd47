// A real HTTP server on the loopback interface, which answers as well or as badly as a test asks.
#pragma once

#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/network.h"
#include "support/environment.h"

namespace support {

enum class Delivery {
    whole,
    cutOff,   ///< Sends the body, but had promised more.
    endless,  ///< Follows the body with filler for as long as the client listens.
    silence,  ///< Takes the request and never answers.
    held,     ///< Sends the body, but had promised more, and holds the connection open until the client goes.
};

struct Reply {
    int status = 200;
    std::string body;
    Delivery delivery = Delivery::whole;
    std::string location;  ///< For redirects.
};

class LoopbackServer {
public:
    static constexpr const char* host = "127.0.0.1";

    LoopbackServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
            throw std::system_error(errno, std::generic_category(), "loopback server");
        }
        boundPort = ntohs(address.sin_port);
        acceptor = std::thread([this] { acceptClients(); });
    }

    ~LoopbackServer() {
        shutdown(listener, SHUT_RDWR);
        acceptor.join();
        close(listener);
        for (auto& [client, worker] : clients) {
            shutdown(client, SHUT_RDWR);
            worker.join();
            close(client);
        }
    }

    [[nodiscard]] int port() const { return boundPort; }
    [[nodiscard]] std::string url(const std::string& path = "/") const {
        return fmt::format("http://{}:{}{}", host, boundPort, path);
    }

    /// Answers requests for a path, whatever their query. Any other path gets a 404.
    void route(const std::string& path, Reply reply) {
        const std::scoped_lock lock(mutex);
        routes[path] = std::move(reply);
    }

    /// The path and query of every request so far.
    [[nodiscard]] std::vector<std::string> requests() const {
        const std::scoped_lock lock(mutex);
        return targets;
    }

private:
    void acceptClients() {
        for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            clients.emplace(client, [this, client] { serve(client); });
        }
    }

    void serve(int client) {
        std::string head;
        for (char letter; !head.ends_with("\r\n\r\n"); head += letter) {
            if (recv(client, &letter, 1, 0) != 1) return;
        }
        const std::size_t start = head.find(' ') + 1;
        const Reply reply = replyTo(head.substr(start, head.find(' ', start) - start));
        if (reply.delivery == Delivery::silence) return;

        const auto write = [client](const std::string& text) {
            return send(client, text.data(), text.size(), MSG_NOSIGNAL) > 0;
        };
        write(headOf(reply) + reply.body);
        const std::string filler(4096, ' ');
        for (bool more = reply.delivery == Delivery::endless; more;) more = write(filler);
        for (char letter; reply.delivery == Delivery::held && recv(client, &letter, 1, 0) > 0;) {
        }
        shutdown(client, SHUT_WR);
    }

    Reply replyTo(const std::string& target) {
        const std::scoped_lock lock(mutex);
        targets.push_back(target);
        const auto found = routes.find(target.substr(0, target.find('?')));
        return found == routes.end() ? Reply{.status = 404, .body = "Not found"} : found->second;
    }

    static std::string headOf(const Reply& reply) {
        std::string head = fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\n", reply.status);
        if (!reply.location.empty()) head += fmt::format("Location: {}\r\n", reply.location);
        if (reply.delivery != Delivery::endless) {
            const bool isShort = reply.delivery == Delivery::cutOff || reply.delivery == Delivery::held;
            head += fmt::format("Content-Length: {}\r\n", reply.body.size() + isShort);
        }
        return head + "\r\n";
    }

    EnvironmentVariable noProxy{"no_proxy", host};
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int boundPort = 0;
    std::thread acceptor;
    std::map<int, std::thread> clients;  ///< By socket. The acceptor's own until it has been joined.

    mutable std::mutex mutex;  ///< Guards the routes and the targets.
    std::map<std::string, Reply> routes;
    std::vector<std::string> targets;
};

/// Polls until every request has been answered, those that the answers start included.
inline void settle(engine::Network& network) {
    while (network.isBusy()) {
        network.poll();
        std::this_thread::yield();
    }
}

}  // namespace support
