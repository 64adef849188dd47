/*
 * Runs the network against a server on the loopback interface, covering gets, downloads with a
 * check, bounded requests, probes and cancelling. The fixture holds one file with the content
 * "old", and its helpers start a request, let settle drive the network to the answer, and return
 * it. A failed download has to leave that one file alone in the folder and unchanged. Assigning an
 * empty Request over a pending one cancels it.
 */
#include <atomic>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/device/scratchFolder.h"
#include "engine/net/network.h"
#include "engine/render/outsidePicture.h"
#include "support/loopbackServer.h"
#include "support/outsidePictures.h"
#include "support/plantedFiles.h"

namespace engine {
namespace {

using namespace support;

// Binary, so that no byte is altered; a file that cannot be opened reads as empty.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator(stream), {}};
}

class NetworkTest : public testing::Test {
protected:
    NetworkTest() { std::ofstream(file) << "old"; }

    /// Starts a request with a callback, and returns the one answer that it gets.
    template <typename Answer>
    Answer await(const std::function<Request(std::function<void(Answer)>)>& start) {
        // Collected in a vector so that a second answer is noticed, and at(0) throws when there is
        // none.
        std::vector<Answer> answers;
        const Request request = start([&](Answer answer) { answers.push_back(std::move(answer)); });
        EXPECT_TRUE(request.isPending());
        settle(network);
        EXPECT_FALSE(request.isPending());
        EXPECT_EQ(answers.size(), 1);
        return answers.at(0);
    }

    std::optional<std::string> get(const std::string& url) {
        return await<std::optional<std::string>>([&](auto onDone) { return network.get(url, onDone); });
    }

    bool download(const std::string& url, const Network::FileCheck& accept = {}) {
        return await<bool>([&](auto onDone) { return network.download(url, file, accept, onDone); });
    }

    bool probe(const std::string& host, int port) {
        return await<bool>([&](auto onDone) { return network.probe(host, port, 5s, onDone); });
    }

    // Counting the entries also shows that no draft of the download was left behind.
    void expectOnlyTheOldFile() {
        EXPECT_EQ(contentsOf(file), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }

    // The network comes last and so is destroyed first, while the server and the folder still
    // exist.
    ScratchFolder folder;
    std::filesystem::path file = folder.path() / "list.json";
    LoopbackServer server;
    Network network;
};

TEST_F(NetworkTest, GetsABodyThroughARedirect) {
    // The zero bytes show that the body is kept by its length and does not end at the first of
    // them.
    const std::string body = std::string(300'000, '\0') + "end";
    server.route("/moved", {.status = 302, .body = "Moved", .location = "/list?page=2"});
    server.route("/list", {.body = body});
    EXPECT_TRUE(get(server.url("/moved")) == body);
    EXPECT_THAT(server.requests(), testing::ElementsAre("/moved", "/list?page=2"));
}

TEST_F(NetworkTest, ADownloadReplacesItsFileOnlyOnceAccepted) {
    server.route("/list", {.body = "new"});
    EXPECT_FALSE(download(server.url("/list"), [](const auto&, auto) { return false; }));
    expectOnlyTheOldFile();

    // Runs while the old file still stands; the candidate is another path with the new content.
    EXPECT_TRUE(download(server.url("/list"), [&](const auto& candidate, auto) {
        return contentsOf(candidate) == "new" && contentsOf(file) == "old";
    }));
    EXPECT_EQ(contentsOf(file), "new");

    file = folder.path() / "no such folder" / "list.json";
    EXPECT_FALSE(download(server.url("/list")));
}

TEST_F(NetworkTest, ADownloadIsCheckedOnAnotherThreadAndIsPendingUntilThen) {
    server.route("/list", {.body = "new"});
    std::thread::id checker;
    EXPECT_TRUE(download(server.url("/list"), [&](const auto&, auto) {
        checker = std::this_thread::get_id();
        return true;
    }));
    EXPECT_NE(checker, std::this_thread::get_id());
}

TEST_F(NetworkTest, ADownloadReplacesWhatStandsAtItsNamesRatherThanWritingThroughIt) {
    server.route("/list", {.body = "new"});
    const auto save = folder.path() / "save.json";
    std::ofstream(save) << "progress";
    // The name that the answer was once written to before it was checked, and the file's own.
    const std::filesystem::path draft = file.string() + ".part";
    for (const support::Planted kind : support::everyPlanted) {
        for (const auto& planted : {draft, file}) {
            SCOPED_TRACE(planted.filename().string() + " " + support::nameOf(kind));
            // Clears what an earlier round left at this name, such as the downloaded file, so that
            // the next kind can be planted.
            std::filesystem::remove(planted);
            ASSERT_TRUE(support::plant(planted, kind, save));
            EXPECT_TRUE(download(server.url("/list")));
            EXPECT_EQ(contentsOf(save), "progress");
            // symlink_status does not follow links, so a link left at the name would be seen as
            // one.
            EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
            EXPECT_EQ(contentsOf(file), "new");
        }
    }
}

TEST_F(NetworkTest, CancellingADownloadStopsItsCheckAtOnce) {
    server.route("/large.png", {.body = support::pngOf({maxTextureSide, maxTextureSide})});
    network.limits.bytes = std::size_t{64} << 20;
    std::atomic<bool> isChecking = false;
    std::chrono::nanoseconds wholeCheck{};
    const auto check = [&](const std::filesystem::path& candidate, const std::stop_token& stop) {
        isChecking = true;
        const auto start = std::chrono::steady_clock::now();
        const bool decodes = decodesAsOutsidePicture(candidate, stop);
        wholeCheck = std::chrono::steady_clock::now() - start;
        return decodes;
    };
    EXPECT_TRUE(download(server.url("/large.png"), check));
    // Copied, because the check started below writes wholeCheck again on its own thread when it
    // returns.
    const auto wholeCheckTime = wholeCheck;

    std::ofstream(file) << "old";
    isChecking = false;
    Request request = network.download(server.url("/large.png"), file, check, [](bool) { ADD_FAILURE(); });
    while (!isChecking) network.poll();
    // A check that was waited for held up whoever cancelled it, such as a screen that was left, for all of its time.
    const auto start = std::chrono::steady_clock::now();
    request = {};
    // Cancelling must return within a quarter of the time that a whole check took, and within
    // 500ms at the most: after a check of 400ms, within 100ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::min<std::chrono::nanoseconds>(wholeCheckTime / 4, 500ms));
    expectOnlyTheOldFile();
}

TEST_F(NetworkTest, BadAnswersFailAndLoseNothing) {
    // This is the file being downloaded to. If its URL were followed, directly or by the redirect
    // of /escape, the answer would be "old" and the download would succeed.
    const std::string localFile = "file://" + file.string();
    server.route("/error", {.status = 500, .body = "Sorry"});
    server.route("/cut", {.body = "ne", .delivery = Delivery::cutOff});
    server.route("/endless", {.delivery = Delivery::endless});
    server.route("/circle", {.status = 302, .location = "/circle"});
    server.route("/escape", {.status = 302, .location = localFile});
    // With an hour allowed, /endless has to end by passing 100,000 bytes; the time limit has its
    // own case below.
    network.limits = {.time = 1h, .bytes = 100'000};

    for (const std::string& url :
         {server.url("/missing"), server.url("/error"), server.url("/cut"), server.url("/endless"),
          server.url("/circle"), server.url("/escape"), localFile, std::string()}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(download(url));
        expectOnlyTheOldFile();
    }

    server.route("/silent", {.delivery = Delivery::silence});
    network.limits.time = 20ms;
    EXPECT_EQ(get(server.url("/silent")), std::nullopt);
}

TEST_F(NetworkTest, ABoundedRequestEndsAsSoonAsItsAnswerPassesItsBound) {
    // Held to the network's bound alone, a body far past its own was taken in, and one that the server then left
    // unfinished held the request until its time was up, an hour here.
    constexpr std::size_t bound = 100'000;
    // 150,000 bytes and then no end, so the request has to fail at the bound. /short stops at
    // 50,000, within it.
    server.route("/long", {.body = std::string(bound + 50'000, ' '), .delivery = Delivery::held});
    server.route("/endless", {.delivery = Delivery::endless});
    server.route("/short", {.body = std::string(bound / 2, ' '), .delivery = Delivery::held});
    network.limits.time = 1h;
    for (const auto& [path, failure] :
         {std::pair{"/long", Network::Failure::tooLarge}, {"/endless", Network::Failure::tooLarge}}) {
        SCOPED_TRACE(path);
        const auto failed = await<Network::Failure>([&](auto onFailed) {
            // Must not be called, since there is no whole body to read.
            const auto read = [](const std::string&, const std::stop_token&) -> std::function<void()> {
                ADD_FAILURE();
                return {};
            };
            return network.fetchAndRead(server.url(path), read, onFailed, bound);
        });
        EXPECT_EQ(failed, failure);
    }
    // A body within its bound that never ends is only what any other request would make of it.
    network.limits.time = 20ms;
    EXPECT_EQ(await<Network::Failure>(
                  [&](auto onFailed) { return network.fetchAndRead(server.url("/short"), {}, onFailed, bound); }),
              Network::Failure::other);
}

TEST_F(NetworkTest, ASilentServerHoldsUpNeitherOtherRequestsNorItsOwnCancelling) {
    server.route("/silent", {.delivery = Delivery::silence});
    server.route("/list", {.body = "new"});
    network.limits.time = 1h;
    // The loop below waits until the server has this request, so it is really stuck when the next
    // one starts.
    Request stuck = network.download(server.url("/silent"), file, {}, [](bool) { ADD_FAILURE(); });
    while (server.requests().empty()) network.poll();

    // Cancels the stuck request from inside another one's callback; its own callback must not run.
    const Request quick = network.get(server.url("/list"), [&](const auto&) { stuck = {}; });
    settle(network);
    expectOnlyTheOldFile();
}

TEST_F(NetworkTest, ACallbackMayReplaceItsOwnRequestAndCancelOneThatHasAlreadyEnded) {
    server.route("/list", {.body = "new"});
    Request first;
    Request second;
    // Both probes have no host and fail. This callback runs after both are assigned, so second is
    // set when it is cancelled, and its callback must then stay silent. Assigning first replaces
    // the request whose callback is still running.
    first = network.probe("", 0, 1s, [&](bool) {
        second = {};
        first = network.download(server.url("/list"), file, {}, {});
    });
    second = network.probe("", 0, 1s, [](bool) { ADD_FAILURE(); });
    settle(network);
    EXPECT_EQ(contentsOf(file), "new");
}

TEST_F(NetworkTest, ARequestMayOutliveItsNetwork) {
    Request request;
    {
        Network shortLived;
        server.route("/silent", {.delivery = Delivery::silence});
        request = shortLived.get(server.url("/silent"), [](const auto&) { ADD_FAILURE(); });
        shortLived.poll();
    }
    // The network is gone by now, so letting go of the request must not reach into it.
    request = {};
    server.route("/list", {.body = "new"});
    EXPECT_EQ(get(server.url("/list")), "new");
}

TEST_F(NetworkTest, AProbeTellsWhetherAnyoneListens) {
    // The temporary server is gone at the end of the statement, which leaves a port where no one
    // listens.
    const int closedPort = LoopbackServer().port();
    EXPECT_TRUE(probe(LoopbackServer::host, server.port()));
    EXPECT_FALSE(probe(LoopbackServer::host, closedPort));
    EXPECT_FALSE(probe("", server.port()));
    // A probe only connects; it sends no request for the server to record.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace engine
