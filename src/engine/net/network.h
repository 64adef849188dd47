// HTTP requests and connectivity probes that never hold up a frame.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/time/duration.h"

namespace engine {

class CurlSession;

/// What one HTTP request may take before it counts as failed.
struct NetworkLimits {
    Millis time = 30s;  ///< In real time, not game time.
    std::size_t bytes = std::size_t{16} * 1024 * 1024;
};

/// Keeps a request going. Destroying or replacing it cancels the request, whose callback then never runs.
/// That is safe at any time: inside a callback, and after the network has gone. A download whose answer is being
/// checked stops the check, and keeps nothing.
class [[nodiscard]] Request {
public:
    Request() = default;
    Request(Request&&) = default;
    Request& operator=(Request&&) = default;

    /// True until it has been answered.
    [[nodiscard]] bool isPending() const;

private:
    friend class Network;
    struct State;
    std::shared_ptr<State> state;
};

/// Speaks only http and https, and checks certificates. Every callback runs inside `poll`, and only once.
class Network {
public:
    /// Has a body only when all of it arrived with a status of success.
    using BodyCallback = std::function<void(std::optional<std::string> body)>;
    /// Why a request has no body: more came than it was bounded to, or anything else went wrong on the way.
    enum class Failure { tooLarge, other };
    using FailureCallback = std::function<void(Failure why)>;
    using ResultCallback = std::function<void(bool succeeded)>;
    /// Stops, and refuses, once `stop` is asked: the request has been cancelled.
    using FileCheck = std::function<bool(const std::filesystem::path& candidate, std::stop_token stop)>;

    Network() = default;
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    /// For requests made from now on.
    NetworkLimits limits;

    /// Makes what answers a body of it on another thread, as reading a long body may take longer than a frame. Run
    /// here, inside `poll`. Stops, and answers nothing, once `stop` is asked: the request has been cancelled.
    using BodyReader = std::function<std::function<void()>(const std::string& body, const std::stop_token& stop)>;

    Request get(const std::string& url, BodyCallback onDone);

    /// Like `get`, but a complete and successful answer is read by `read`, and the request is pending until what it
    /// makes has answered. Without one, `onFailed`, which may be empty, answers. The transfer ends as soon as more
    /// than `mostBytes` have come, or are announced, when that is less than `limits.bytes`.
    Request fetchAndRead(const std::string& url, BodyReader read, FailureCallback onFailed,
                         std::size_t mostBytes = std::numeric_limits<std::size_t>::max());

    /// Replaces the file only with a complete and successful answer, and only when `accept`, which is shown that
    /// answer as a new file of another name, agrees. Either function may be empty. The file is written and checked on
    /// another thread, as a check may take longer than a frame, and the request is pending until that is done.
    /// Whatever stands at the file's name, a symbolic link among them, is replaced and never written through.
    Request download(const std::string& url, std::filesystem::path file, FileCheck accept, ResultCallback onDone);

    /// Tries to make a TCP connection. An empty host fails at the next poll without opening anything.
    Request probe(const std::string& host, int port, Millis timeout, ResultCallback onDone);

    /// Moves the requests on and answers those that have ended. Called once a step.
    void poll();

    /// True while any request is pending.
    [[nodiscard]] bool isBusy() const;

private:
    Request start(const std::string& url, std::size_t mostBytes, BodyCallback onDone);
    Request track(BodyCallback onDone);
    const std::shared_ptr<CurlSession>& session();

    std::shared_ptr<CurlSession> curl;  ///< Made on first use.
    std::vector<std::weak_ptr<Request::State>> pending;
};

}  // namespace engine
