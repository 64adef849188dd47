// The network's use of libcurl: a session, and the transfers that run in it. Internal to the network.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/duration.h"

namespace engine {

class CurlSession {
public:
    /// Throws when libcurl can't start.
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    /// Does all that its transfers can do without waiting.
    void perform();

private:
    friend class Transfer;
    void* multi = nullptr;
};

/// Serves one call of `fetch` or `connect`. Destroying it abandons the work at once.
class Transfer {
public:
    explicit Transfer(std::shared_ptr<CurlSession> owner);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Ends as soon as more than `maxBytes` have come, or are announced.
    void fetch(const std::string& url, Millis timeout, std::size_t maxBytes);
    /// Succeeds, with an empty body, as soon as the host accepts the connection.
    void connect(const std::string& host, int port, Millis timeout);

    [[nodiscard]] bool hasEnded() const { return ended; }
    /// None unless it succeeded.
    std::optional<std::string> takeBody();
    /// Whether it ended for being over its bound.
    [[nodiscard]] bool isTooLarge() const { return tooLarge; }

private:
    friend class CurlSession;

    void start(const std::string& url, Millis timeout);
    void finish(bool complete, bool isOverBound);
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);

    std::shared_ptr<CurlSession> session;
    void* easy;
    bool connectOnly = false;
    std::size_t byteLimit = 0;
    std::string body;
    bool ended = false;
    bool succeeded = false;
    bool tooLarge = false;
};

}  // namespace engine
