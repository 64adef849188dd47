/*
 * Starts transfers and answers their requests from `poll`. The caller's `Request` owns the state
 * while the network holds only a weak pointer to it, so letting go of the `Request` cancels the
 * work. `poll` moves libcurl on and then lets each state look at its own transfer. A body that has
 * a reader goes on to a job on another thread, and the function which that job returns is run by
 * `poll` once it is ready.
 */
#include "engine/net/network.h"

#include <algorithm>
#include <utility>

#include "engine/device/newFile.h"
#include "engine/net/transfer.h"
#include "engine/time/job.h"

namespace engine {

struct Request::State {
    std::unique_ptr<Transfer> transfer;  ///< None for a request that failed before it began.
    Network::BodyCallback onDone;
    /// For a body that is read on another thread: what reads it there, then the reading, or what answers without it.
    Network::BodyReader read;
    Job<std::function<void()>> reading;
    Network::FailureCallback onFailed;
    bool answered = false;

    void answerIfEnded() {
        if (answered) return;
        // A valid job means that the transfer has already been used up, so only the reading is
        // left to wait for.
        if (reading.valid()) return answerIfRead();
        if (transfer && !transfer->hasEnded()) return;
        // Worked out before the transfer is let go, since the reason is stored there.
        const auto why = transfer && transfer->isTooLarge() ? Network::Failure::tooLarge : Network::Failure::other;
        std::optional<std::string> body = transfer ? transfer->takeBody() : std::nullopt;
        transfer.reset();
        if (read && body) {
            reading =
                Job<std::function<void()>>::started([read = std::exchange(read, {}), body = std::move(*body)](
                                                        const std::stop_token& stop) { return read(body, stop); });
            return answerIfRead();
        }
        // Set before the callback runs, so that the request no longer counts as pending inside it
        // and a nested `poll` can't answer it twice.
        answered = true;
        // Moving the callback out frees what it captured as soon as it returns. At most one of the
        // two is set: `fetchAndRead` starts its request without `onDone`.
        if (onDone) std::exchange(onDone, {})(std::move(body));
        if (onFailed) std::exchange(onFailed, {})(why);
    }

    void answerIfRead() {
        if (reading.isRunning()) return;
        answered = true;
        onFailed = {};
        // The function may be empty, and then nothing more is called.
        if (const auto answer = reading.get()) answer();
    }
};

bool Request::isPending() const {
    return state && !state->answered;
}

Request Network::get(const std::string& url, BodyCallback onDone) {
    return start(url, limits.bytes, std::move(onDone));
}

Request Network::fetchAndRead(const std::string& url, BodyReader read, FailureCallback onFailed,
                              std::size_t mostBytes) {
    // The smaller bound wins. The reader and the failure callback can be set after the start,
    // because answers come only from `poll`.
    Request request = start(url, std::min(mostBytes, limits.bytes), {});
    request.state->read = std::move(read);
    request.state->onFailed = std::move(onFailed);
    return request;
}

Request Network::download(const std::string& url, std::filesystem::path file, FileCheck accept, ResultCallback onDone) {
    // Makes the function that reports a result, so the worker thread only chooses the answer and
    // `poll` runs it. The failure path uses the same maker.
    const auto answer = [onDone = std::move(onDone)](bool succeeded) {
        return [onDone, succeeded] {
            if (onDone) onDone(succeeded);
        };
    };
    auto keep = [file = std::move(file), accept = std::move(accept), answer](const std::string& body,
                                                                             const std::stop_token& stop) {
        const auto isAccepted = [&](const std::filesystem::path& candidate) {
            return !accept || accept(candidate, stop);
        };
        return std::function<void()>(answer(replaceWithNewFile(file, body, isAccepted, stop)));
    };
    return fetchAndRead(url, std::move(keep), [failed = answer(false)](Failure /*why*/) { failed(); });
}

Request Network::probe(const std::string& host, int port, Millis timeout, ResultCallback onDone) {
    Request request =
        track([onDone = std::move(onDone)](const std::optional<std::string>& body) { onDone(body.has_value()); });
    // With no transfer, the state counts as ended without a body, so the next `poll` reports
    // false.
    if (host.empty()) return request;
    request.state->transfer = std::make_unique<Transfer>(session());
    request.state->transfer->connect(host, port, timeout);
    return request;
}

void Network::poll() {
    if (pending.empty()) return;
    // There is no session yet when the only requests are probes of empty hosts.
    if (curl) curl->perform();
    // A copy, since callbacks may start and cancel requests.
    for (const auto& entry : std::vector(pending)) {
        // The lock keeps the state alive while its callback runs, even if that callback destroys
        // the `Request`. One that an earlier callback cancelled is skipped.
        if (const auto state = entry.lock()) state->answerIfEnded();
    }
    std::erase_if(pending, [](const auto& entry) { return entry.expired() || entry.lock()->answered; });
}

bool Network::isBusy() const {
    return std::ranges::any_of(pending, [](const auto& entry) { return !entry.expired(); });
}

Request Network::start(const std::string& url, std::size_t mostBytes, BodyCallback onDone) {
    Request request = track(std::move(onDone));
    request.state->transfer = std::make_unique<Transfer>(session());
    request.state->transfer->fetch(url, limits.time, mostBytes);
    return request;
}

Request Network::track(BodyCallback onDone) {
    Request request;
    request.state = std::make_shared<Request::State>();
    request.state->onDone = std::move(onDone);
    pending.push_back(request.state);
    return request;
}

const std::shared_ptr<CurlSession>& Network::session() {
    if (!curl) curl = std::make_shared<CurlSession>();
    return curl;
}

}  // namespace engine
