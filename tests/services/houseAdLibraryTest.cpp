#include <csignal>
#include <ctime>

#include <sys/resource.h>

#include "services/servicesRig.h"
#include "support/loopbackServer.h"
#include "support/outsidePictures.h"
#include "support/plantedFiles.h"

namespace services {
namespace {

using support::Delivery;
using support::Reply;
using testing::UnorderedElementsAre;

constexpr const char* listPath = "/houseAds/houseAdData_v1.json";
constexpr const char* goodList = R"([{"image": "new one.png", "chance": 1}, {"image": "../x.png", "chance": 1},
                                     {"image": "second.png", "chance": 0}])";

using support::pngOf;

std::string repeated(const std::string& part, std::size_t times) {
    std::string whole;
    for (std::size_t each = 0; each < times; ++each) whole += part;
    return whole;
}

class HouseAdDownload : public testing::Test {
protected:
    HouseAdDownload() {
        rig.shell.engine.network.limits.bytes = std::size_t{512} * 1024;
        server.route(listPath, {.body = goodList});
        server.route("/houseAds/second.png", {.body = picture});
        // The first run's reading, which clears what a killed run left in the pictures folder, is over before a
        // test plants files there.
        static_cast<void>(library().list());
    }

    HouseAdLibrary& library() { return rig.services->adverts.houseAdManager.library; }

    /// Starts another run, and steps it until it has nothing more to fetch, timing each frame.
    void download(const Reply& slowest = {}) {
        rig.shell.engine.network.limits.time = slowest.delivery == Delivery::silence ? 5 * stall : 30s;
        rig.restart();
        longestFrame = {};
        timed([this] { rig.services->adverts.start(); });
        while (library().isDownloading()) timed([this] { rig.host.step(); });
    }

    /// A frame that waits for a silent server lasts as long as the network's time limit, and one that does the
    /// decoding's work takes that time on this thread. A busy machine only stretches the wall clock, and not so far.
    void timed(const std::function<void()>& frame) {
        const auto wallStart = std::chrono::steady_clock::now();
        const auto workStart = threadTime();
        frame();
        longestFrame = std::max(longestFrame, threadTime() - workStart);
        EXPECT_LT(std::chrono::steady_clock::now() - wallStart, 3 * stall);
    }

    static std::chrono::nanoseconds threadTime() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    Lines images() {
        Lines names;
        for (const auto& record : library().list()) names.push_back(record.image);
        return names;
    }

    Lines cachedFiles() const {
        Lines names;
        for (const auto& file : std::filesystem::directory_iterator(pictures)) {
            names.push_back(file.path().filename());
        }
        return names;
    }

    /// Far longer than a frame's work here, and far shorter than any wait for the network.
    static constexpr auto stall = 100ms;

    /// Each of the console's error lines since the last time of asking.
    Lines errors() { return std::exchange(errorLines, {}); }

    const std::string picture = pngOf(engine::PixelSize{64, 36});
    std::chrono::nanoseconds longestFrame{};  ///< Of this thread's time.
    support::LoopbackServer server;
    Rig rig{Edition::ring, {}, [this](ServiceSettings& settings) { settings.s3Path = server.url(); }};
    const std::filesystem::path pictures = rig.host.folders.temporary / houseAdPictureFolderName;
    Lines errorLines;
    const bool isListening = [this] {
        rig.console.err = [this](std::string_view line) { errorLines.emplace_back(line); };
        return true;
    }();
};

TEST_F(HouseAdDownload, TheListIsFetchedEachRunAndEachPictureOnce) {
    server.route("/houseAds/new%20one.png", {.body = picture});
    download();
    download();
    const auto listRequest = testing::MatchesRegex(std::string(listPath) + "\\?[0-9]+");
    EXPECT_THAT(server.requests(),
                ElementsAre(listRequest, "/houseAds/new%20one.png", "/houseAds/second.png", listRequest));
    EXPECT_EQ(library().pictureOf(library().list().at(0))->file, pictures / "new one.png");
}

TEST_F(HouseAdDownload, AHostileListLeavesTheGoodOneInPlace) {
    download();
    const std::string otherList = R"([{"image": "other.png", "chance": 1}])";
    for (const Reply& reply :
         std::vector<Reply>{{.status = 500, .body = otherList},
                            {.body = otherList, .delivery = Delivery::cutOff},
                            {.body = otherList, .delivery = Delivery::endless},
                            {.delivery = Delivery::silence},
                            {.body = otherList + std::string(200'000, ' ')},
                            {.body = otherList + std::string(200'000, ' '), .delivery = Delivery::held},
                            {.body = "[1" + repeated(",1", 64 * 1024 - 2) + "]"},
                            {.body = ""},
                            {.body = "<html>Sign in to this network</html>"},
                            {.body = "{}"},
                            {.body = std::string(5000, '[') + std::string(5000, ']')},
                            {.body = R"([{"image": "../settings.json", "chance": 1}])"}}) {
        SCOPED_TRACE(reply.body.substr(0, 60));
        server.route(listPath, reply);
        const auto start = std::chrono::steady_clock::now();
        download(reply);
        // A list past its bound, that the server never finished, held the request until its time ran out.
        if (reply.delivery != Delivery::silence) {
            EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
        }
        EXPECT_THAT(images(), ElementsAre("new one.png", "second.png"));
        EXPECT_EQ(core::readWholeFile(rig.host.folders.documents / houseAdListName), goodList);
        EXPECT_LT(longestFrame, stall);
    }
}

TEST_F(HouseAdDownload, AHostilePictureIsNotKeptAndIsFetchedAgainNextRun) {
    // As a picture that is there but can't be shown.
    std::filesystem::create_directories(pictures);
    core::writeWholeFile(pictures / "new one.png", support::gifWithFrame(5000, 5000));
    for (const Reply& reply : std::vector<Reply>{{.status = 404, .body = picture},
                                                 {.body = picture, .delivery = Delivery::cutOff},
                                                 {.delivery = Delivery::silence},
                                                 {.body = "<html></html>"},
                                                 {.body = picture.substr(0, picture.size() / 2)},
                                                 {.body = pngOf({engine::maxTextureSide + 1, 1})},
                                                 {.body = support::gifWithFrame(32768, 32769)},
                                                 {.body = support::gifWithFrame(5000, 5000)},
                                                 {.body = support::radianceThatIsAlsoADrawing()}}) {
        server.route("/houseAds/new%20one.png", reply);
        download(reply);
        EXPECT_THAT(cachedFiles(), ElementsAre("second.png"));
        EXPECT_FALSE(rig.services->adverts.houseAdManager.show(true));
        EXPECT_LT(longestFrame, stall);
    }
    // A JPEG is taken by what it is, whatever its name.
    server.route("/houseAds/new%20one.png", {.body = support::orangeJpeg()});
    download();
    EXPECT_TRUE(rig.services->adverts.houseAdManager.show(true));
    rig.host.wait(6s);
    std::filesystem::remove(pictures / "new one.png");

    // Checking the largest picture that a texture holds takes far longer than a frame, so it must not be the game's.
    server.route("/houseAds/new%20one.png", {.body = pngOf({engine::maxTextureSide, engine::maxTextureSide})});
    download();
    EXPECT_LT(longestFrame, stall);
    EXPECT_TRUE(rig.services->adverts.houseAdManager.show(true));
}

TEST_F(HouseAdDownload, APictureOfNotesCostsOnlyItsHeaderToMeasureWhenFetchedAndWhenCached) {
    // The notes were inflated and kept on this thread: 5 s for the first of them, at the next start and again when
    // the advert was shown.
    rig.shell.engine.network.limits.bytes = std::size_t{4} << 20;
    for (const auto& [inflatedBytes, isKept] : {std::pair{7'800'000, true}, {23'000'000, false}}) {
        SCOPED_TRACE(inflatedBytes);
        server.route("/houseAds/new%20one.png", {.body = support::pngWithNotes(100, inflatedBytes)});
        download();
        EXPECT_LT(longestFrame, stall);
        EXPECT_EQ(std::ranges::count(cachedFiles(), "new one.png"), isKept ? 1 : 0);
        download();
        timed([this] { rig.services->adverts.houseAdManager.show(true); });
        EXPECT_LT(longestFrame, stall);
        std::filesystem::remove(pictures / "new one.png");
    }
}

TEST_F(HouseAdDownload, WhatIsPlantedInTheCacheIsNeitherWaitedForNorWrittenThrough) {
    server.route("/houseAds/new%20one.png", {.body = picture});
    const auto save = rig.host.folders.documents / "savedDatav2.json";
    core::writeWholeFile(save, "progress");
    // At the picture's name, and at the name of the draft that the picture was once written to.
    const auto cached = pictures / "new one.png";
    std::filesystem::create_directories(pictures);
    for (const auto& planted : {cached, pictures / ".new one.png"}) {
        for (const support::Planted kind : support::everyPlanted) {
            SCOPED_TRACE(planted.filename().string() + " " + support::nameOf(kind));
            std::filesystem::remove(cached);
            ASSERT_TRUE(support::plant(planted, kind, save));
            download();
            EXPECT_EQ(core::readWholeFile(save), "progress");
            EXPECT_EQ(std::filesystem::symlink_status(cached).type(), std::filesystem::file_type::regular);
            EXPECT_EQ(core::readWholeFile(cached), picture);
            std::filesystem::remove(planted);
        }
    }
}

TEST_F(HouseAdDownload, ANewListDeletesThePicturesThatItNoLongerNamesAndFetchesOnlySoMany) {
    server.route("/houseAds/new%20one.png", {.body = picture});
    download();
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre("new one.png", "second.png"));
    server.route(listPath, {.body = R"([{"image": "second.png", "chance": 1}, {"image": "third.png", "chance": 1}])"});
    server.route("/houseAds/third.png", {.body = picture});
    download();
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre("second.png", "third.png"));

    const std::size_t named = HouseAdLibrary::mostPicturesOfAList + 10;
    std::string manyNames = "[";
    for (std::size_t name = 0; name < named; ++name) {
        manyNames += fmt::format(R"({}{{"image": "{}.png", "chance": 1}})", name == 0 ? "" : ",", name);
        server.route(fmt::format("/houseAds/{}.png", name), {.body = picture});
    }
    server.route(listPath, {.body = manyNames + "]"});
    const std::size_t requestsBefore = server.requests().size();
    download();
    EXPECT_EQ(server.requests().size() - requestsBefore, 1 + HouseAdLibrary::mostPicturesOfAList);
    EXPECT_EQ(cachedFiles().size(), HouseAdLibrary::mostPicturesOfAList);
}

TEST_F(HouseAdDownload, AStoredListIsReadBesideTheFramesAndHeldToTheBoundOfAList) {
    // Read in the library's constructor with a save's bound, 4 MB of unsound records held the first frame back 3 s.
    for (const std::size_t bytes : {std::size_t{4} << 20, longestServerList - 2}) {
        SCOPED_TRACE(bytes);
        core::writeWholeFile(rig.host.folders.documents / houseAdListName, "[1" + repeated(",1", bytes / 2 - 1) + "]");
        longestFrame = {};
        timed([this] { rig.restart(); });
        EXPECT_LT(longestFrame, stall / 5);
        EXPECT_THAT(images(), ElementsAre("tumbaloo.png", "whirrel.png"));
        EXPECT_THAT(
            errors(),
            ElementsAre(testing::StartsWith("Can't use " + (rig.host.folders.documents / houseAdListName).string())));
    }
}

TEST_F(HouseAdDownload, CachedPicturesAreMeasuredBesideTheFrames) {
    // Measured on this thread as the list arrived, pictures behind long chunks held that frame for all of them.
    std::filesystem::create_directories(pictures);
    std::string list = "[";
    std::string padded = picture;
    padded.insert(8 + 25, support::pngChunk("prVt", std::string(engine::mostBytesBeforePicture - 4096, 'x')));
    for (std::size_t name = 0; name < HouseAdLibrary::mostPicturesOfAList; ++name) {
        list += fmt::format(R"({}{{"image": "{}.png", "chance": 1}})", name == 0 ? "" : ",", name);
        core::writeWholeFile(pictures / fmt::format("{}.png", name), padded);
    }
    server.route(listPath, {.body = list + "]"});
    download();
    EXPECT_LT(longestFrame, stall / 5);
    EXPECT_EQ(server.requests().size(), 1);
    timed([this] { EXPECT_TRUE(rig.services->adverts.houseAdManager.show(true)); });
    EXPECT_LT(longestFrame, stall / 5);
}

TEST_F(HouseAdDownload, NothingThatAServerNamesIsAFileOfTheGamesOwn) {
    // With the cache folder set to the data folder, a list that named the saves had them replaced and then deleted.
    const auto& cache = rig.host.folders.temporary;
    const Lines own{"savedDatav2.json", "settings.json", "ads1.png"};
    std::string list = "[";
    for (const std::string& name : own) {
        core::writeWholeFile(cache / name, "own");
        list += fmt::format(R"({{"image": "{}", "chance": 1}},)", name);
        server.route("/houseAds/" + name, {.body = picture});
    }
    server.route(listPath, {.body = list + R"({"image": "second.png", "chance": 1}])"});
    download();
    EXPECT_THAT(images(), ElementsAre("ads1.png", "second.png"));
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre("ads1.png", "second.png"));
    server.route(listPath, {.body = goodList});
    download();
    for (const std::string& name : own) EXPECT_EQ(core::readWholeFile(cache / name), "own") << name;
    EXPECT_THAT(cachedFiles(), ElementsAre("second.png"));
}

TEST_F(HouseAdDownload, ThePicturesFolderIsThisCopysOwnAndWhatAKilledRunLeftThereIsCleared) {
    // The drafts were cleared in the cache folder, which a copy that poses as another device shares.
    server.route("/houseAds/new%20one.png", {.body = picture});
    std::filesystem::create_directories(pictures);
    const auto draft = pictures / "new one.png.draft-Ab12Cd";
    const auto sharedDraft = rig.host.folders.temporary / "ads1.png.draft-Ab12Cd";
    for (const auto& file : {draft, sharedDraft}) {
        core::writeWholeFile(file, picture);
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - 2h);
    }
    {
        rig.services.reset();
        const auto otherCopy = engine::FolderLock::take(pictures);
        ASSERT_TRUE(otherCopy);
        download();
        EXPECT_THAT(errors(), ElementsAre(testing::StartsWith("Keeping no advert pictures this run")));
        EXPECT_TRUE(std::filesystem::exists(draft));
        EXPECT_EQ(server.requests().size(), 1);
        EXPECT_EQ(library().pictureOf(library().list().at(0)), std::nullopt);
    }
    download();
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(draft));
    EXPECT_TRUE(std::filesystem::exists(sharedDraft));
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre("new one.png", "second.png"));
}

TEST_F(HouseAdDownload, WhatThePicturesFolderHoldsCountsTowardItsBound) {
    // Only what one run fetched was counted, so the folder grew with every run.
    std::filesystem::create_directories(pictures);
    const auto held = pictures / "second.png";
    core::writeWholeFile(held, picture);
    std::filesystem::resize_file(held, HouseAdLibrary::mostBytesOfPictures);  // a hole past the picture's end
    server.route("/houseAds/new%20one.png", {.body = picture});
    download();
    EXPECT_EQ(server.requests().size(), 1);
    std::filesystem::remove(held);
    download();
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre("new one.png", "second.png"));
}

TEST_F(HouseAdDownload, APictureThatCannotBeKeptSaysWhyAndOneOverTheLimitIsNotFetchedAgainForThisList) {
    // Both were dropped without a word, and the large one was fetched again at every start.
    server.route("/houseAds/new%20one.png", {.body = picture + std::string(600'000, '\0')});
    download();
    EXPECT_THAT(errors(),
                ElementsAre(testing::HasSubstr("new one.png: it is larger than the download limit of 0.5 MB")));
    download();
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(std::ranges::count(server.requests(), "/houseAds/new%20one.png"), 1);
    EXPECT_EQ(library().pictureOf(library().list().at(0)), std::nullopt);

    // What follows the picture's end is passed over, but it is written all the same.
    server.route(listPath, {.body = R"([{"image": "third.png", "chance": 1}])"});
    server.route("/houseAds/third.png", {.body = picture + std::string(100'000, '\0')});
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    limit.rlim_cur = 50'000;
    const auto keptAction = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    download();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, keptAction);
    EXPECT_THAT(errors(), testing::Contains("Can't keep " + (pictures / "third.png").string() + ": File too large"));
    EXPECT_THAT(cachedFiles(), IsEmpty());
}

TEST_F(HouseAdDownload, TheShippedAdvertsServeWhileTheServerSaysNothing) {
    server.route(listPath, {.delivery = Delivery::silence});
    rig.services->adverts.start();
    rig.services->adverts.offerRewardedAdvert();
    rig.host.wait(5100ms);
    EXPECT_EQ(rig.rewards, 1);
    EXPECT_TRUE(library().isDownloading());
    for (const auto& record : library().list()) EXPECT_TRUE(library().pictureOf(record)) << record.image;
}

TEST_F(HouseAdDownload, AnEmptyListTurnsTheAdvertsOff) {
    server.route(listPath, {.body = "[]"});
    download();
    EXPECT_FALSE(rig.services->adverts.houseAdManager.isLoaded());
    rig.services->adverts.offerRewardedAdvert();
    EXPECT_THAT(rig.shell.engine.display.stage->findAll("houseAdOverlay"), IsEmpty());
}

}  // namespace
}  // namespace services
