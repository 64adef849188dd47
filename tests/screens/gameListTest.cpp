/*
 * Checks how the list of further games is read from a server's answer and how the paths for the
 * list and its pictures are built. Entries are arrays whose first element is the id, and the
 * edition and store decide which later element becomes the link. Bad entries drop out one by one,
 * whereas a body that is broken, too long or too deeply nested gives an empty list.
 */
#include <chrono>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "screens/moreGames/gameList.h"

namespace {

using core::Edition;
using screens::ListedGame;
using shell::Store;
using testing::ElementsAre;

core::Numbered<ListedGame> read(std::string_view body, Edition edition, Store store = Store::google) {
    return screens::readGameList(body, {.edition = edition, .store = store},
                                 {.appStoreLinkForm = "https://apps.example/id{id}"});
}

TEST(GameList, TheSpinnerEditionLinksToItsOwnStore) {
    // The element at index 2 serves the Samsung case, 3 Apple's and 4 Amazon's. The numeric id 7
    // is read as the text "7", and the & and = are escaped so that they can't add a parameter to
    // the link.
    constexpr auto body = R"([[7, "unused", "org.example.play&x=1", 12345, "org.example.amazon"]])";
    for (const auto& [store, link] : {std::pair{Store::amazon, "amzn://apps/android?p=org.example.amazon"},
                                      {Store::apple, "https://apps.example/id12345"},
                                      {Store::samsung, "market://details?id=org.example.play%26x%3D1"}}) {
        EXPECT_THAT(read(body, Edition::spinner, store), ElementsAre(ListedGame{"7", link}));
    }
}

TEST(GameList, MalformedEntriesAndUnsafeLinksAreLeftOut) {
    // Only the last entry has a usable id and a web link. The others lack an element, have the
    // wrong type, or hold a link that is no web address.
    constexpr auto body = R"([null, 3, {"0": 1}, [], [1, 0], [null, 0, "https://example.org"], [2, 0, ["x"]],
        [3, 0, "file:///etc/passwd"], [4, 0, "--help"], ["good", 0, "https://example.org/game"]])";
    EXPECT_THAT(read(body, Edition::ring), ElementsAre(ListedGame{"good", "https://example.org/game"}));

    // The last body is well-formed JSON, but so deep that a reader that calls itself for each
    // level could run out of stack.
    for (const std::string& broken : {std::string(), std::string("<html>"), std::string(R"({"a": [1, 0, "x"]})"),
                                      std::string(50'000, '[') + std::string(50'000, ']')}) {
        EXPECT_TRUE(read(broken, Edition::spinner).empty());
    }
}

TEST(GameList, IsBoundedAsTheAdvertsListIs) {
    const std::string good = R"(["good", 0, "https://example.org/game"])";
    std::string longList = "[" + good;
    while (longList.size() <= std::size_t{128} * 1024) longList += "," + good;
    // 40 levels here and one for the list around them make 41, which is too deep, and the good
    // entry is lost with it.
    const std::string deepEntry = std::string(40, '[') + std::string(40, ']');
    for (const std::string& bounded : {longList + "]", fmt::format("[{}, {}]", good, deepEntry)}) {
        EXPECT_TRUE(read(bounded, Edition::ring).empty());
    }
    // Cutting 10 brackets off either end leaves 30 levels. That is within the limit, so only the
    // odd entry is dropped and the good one stays.
    EXPECT_EQ(read(fmt::format("[{}, {}]", good, deepEntry.substr(10, 60)), Edition::ring).size(), 1);

    // The longest answer that a server may give took 3.8 s and 1.2 GB to read.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(read(std::string(std::size_t{16} << 20, '['), Edition::ring).empty());
    // The time limit holds only if the size is checked before the body is parsed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST(GameList, PathsNameThePlatformAndCannotBeSteeredByAnId) {
    EXPECT_EQ(screens::gameListPath(Edition::spinner, "Mac OS X"), "/whirrel/advertsWR.php?platform=iPhoneOS");
    EXPECT_EQ(screens::gameListPath(Edition::ring, "Android"), "/tumbaloo/advertsNew.php?platform=Android");
    // With its slashes and question mark escaped, the id remains a single part of the path and
    // can't start a query.
    EXPECT_EQ(screens::gamePicturePath({.id = "/../a?b"}, 256), "/tumbaloo/ad_%2F..%2Fa%3Fb_256.png");
}

}  // namespace
