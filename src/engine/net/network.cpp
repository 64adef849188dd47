#include "engine/net/network.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <utility>

#include "engine/net/transfer.h"

namespace engine {
namespace {

bool replaceFile(const std::filesystem::path& file, const std::string& contents, const Network::FileCheck& accept) {
    const std::filesystem::path candidate = file.string() + ".part";
    std::ofstream stream(candidate, std::ios::binary);
    stream << contents;
    stream.close();

    std::error_code error;
    if (stream && (!accept || accept(candidate))) {
        std::filesystem::rename(candidate, file, error);
        if (!error) return true;
    }
    std::filesystem::remove(candidate, error);
    return false;
}

}  // namespace

struct Request::State {
    std::unique_ptr<Transfer> transfer;  ///< None for a request that failed before it began.
    Network::BodyCallback onDone;
    /// For a download: what keeps the body, on another thread, since a check may take longer than a frame.
    std::function<bool(const std::string& body)> keep;
    std::future<bool> keeping;
    Network::ResultCallback onKept;
    bool answered = false;

    void answerIfEnded() {
        if (answered) return;
        if (keeping.valid()) return answerIfKept();
        if (transfer && !transfer->hasEnded()) return;
        std::optional<std::string> body = transfer ? transfer->takeBody() : std::nullopt;
        transfer.reset();
        if (keep && body) {
            keeping = std::async(std::launch::async, std::exchange(keep, {}), std::move(*body));
            return answerIfKept();
        }
        answered = true;
        if (onDone) std::exchange(onDone, {})(std::move(body));
        if (onKept) std::exchange(onKept, {})(false);
    }

    void answerIfKept() {
        if (keeping.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        answered = true;
        const bool isKept = keeping.get();
        if (onKept) std::exchange(onKept, {})(isKept);
    }
};

bool Request::isPending() const {
    return state && !state->answered;
}

Request Network::get(const std::string& url, BodyCallback onDone) {
    Request request = track(std::move(onDone));
    request.state->transfer = std::make_unique<Transfer>(session());
    request.state->transfer->fetch(url, limits.time, limits.bytes);
    return request;
}

Request Network::download(const std::string& url, std::filesystem::path file, FileCheck accept, ResultCallback onDone) {
    Request request = get(url, {});
    request.state->keep = [file = std::move(file), accept = std::move(accept)](const std::string& body) {
        return replaceFile(file, body, accept);
    };
    request.state->onKept = std::move(onDone);
    return request;
}

Request Network::probe(const std::string& host, int port, Millis timeout, ResultCallback onDone) {
    Request request =
        track([onDone = std::move(onDone)](const std::optional<std::string>& body) { onDone(body.has_value()); });
    if (host.empty()) return request;
    request.state->transfer = std::make_unique<Transfer>(session());
    request.state->transfer->connect(host, port, timeout);
    return request;
}

void Network::poll() {
    if (pending.empty()) return;
    if (curl) curl->perform();
    // A copy, since callbacks may start and cancel requests.
    for (const auto& entry : std::vector(pending)) {
        if (const auto state = entry.lock()) state->answerIfEnded();
    }
    std::erase_if(pending, [](const auto& entry) { return entry.expired() || entry.lock()->answered; });
}

bool Network::isBusy() const {
    return std::ranges::any_of(pending, [](const auto& entry) { return !entry.expired(); });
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
