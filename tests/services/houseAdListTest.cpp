/*
 * Checks how a JSON list of house adverts is decoded, how one record is drawn from it by weight,
 * and which link a record opens on a given device. Cases about a single record go through
 * listWith, which patches one sound record and decodes a list holding just that, so a size of 1
 * means accepted and an empty list means refused. The weighted draw builds its records directly,
 * while the link cases pass a decoded record to linkOf with a detected platform.
 */
#include <nlohmann/json.hpp>

#include "services/servicesRig.h"

namespace services {
namespace {

using nlohmann::json;

// The patch follows JSON Merge Patch: a null deletes its key, so {"image": null} tests a record
// without an image, and a patch that is not an object, such as 3 or [], replaces the whole record.
HouseAdList listWith(const char* changes) {
    json record{{"image", "a.png"}, {"chance", 1}};
    record.merge_patch(json::parse(changes));
    return decodeHouseAds(json::array({record}));
}

TEST(HouseAdList, UnsoundRecordsAreSkipped) {
    // Zero is a valid time, and 2.0 passes as a chance because it is whole, unlike 0.5 below.
    EXPECT_EQ(listWith(R"({"dir": 3, "time": 0, "chance": 2.0})").size(), 1);
    for (const char* image : {"B.PNG", "c d.Jpeg", "e.jpg"}) {
        EXPECT_EQ(listWith(json{{"image", image}}.dump().c_str()).size(), 1) << image;
    }
    for (const char* changes : {R"({"image": null})",
                                R"({"image": ""})",
                                R"({"image": ".."})",
                                R"({"image": "../settings.json"})",
                                R"({"image": "/etc/passwd"})",
                                R"({"image": "a\\b.png"})",
                                R"({"image": "a\u0000.png"})",
                                R"({"image": 7})",
                                R"({"image": "settings.json"})",
                                R"({"image": "savedDatav2.json"})",
                                R"({"image": "a.gif"})",
                                R"({"image": "a.png.json"})",
                                R"({"image": "png"})",
                                R"({"chance": null})",
                                R"({"chance": -1})",
                                R"({"chance": 0.5})",
                                R"({"chance": "1"})",
                                R"({"chance": 1e30})",
                                R"({"time": -1})",
                                R"({"time": 1e9})",
                                R"({"time": true})",
                                R"({"width": 0})",
                                R"({"height": 1e300})",
                                R"({"imageX": 9})",
                                R"({"yesY": -2})",
                                R"({"buttonW": "wide"})",
                                R"({"buttonColor": [1, 0]})",
                                R"({"yesText": {}})",
                                R"({"urls": ["http://a/"]})",
                                "3",
                                "[]"}) {
        EXPECT_THAT(listWith(changes), IsEmpty()) << changes;
    }
}

TEST(HouseAdList, ALongListOfUnsoundRecordsIsReadQuickly) {
    // An exception for each of them held the thread that read the list for 100 ms.
    std::string text = "[1";
    while (text.size() < std::size_t{128} * 1024) text += ",1";
    // At two bytes a record, 128 KiB makes 65,536 records. They are parsed before the clock is
    // read, which keeps the parser's cost out of the measurement.
    const json unsound = json::parse(text + "]");
    // Counts this thread's CPU time, not wall time, so a busy machine that preempts the test does
    // not push it over the limit.
    const auto threadTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    };
    const auto start = threadTime();
    EXPECT_THAT(decodeHouseAds(unsound), IsEmpty());
    EXPECT_LT(threadTime() - start, 50ms);
}

TEST(HouseAdList, RecordsArePickedByTheirChanceWhateverTheRandomState) {
    for (const int unit : {1, 50'000}) {
        const HouseAdList list{{.image = "a", .chance = unit}, {.image = "b"}, {.image = "c", .chance = 3 * unit}};
        core::Random random(12.375);
        std::map<std::string, int> picks;
        for (int round = 0; round < 2000; ++round) {
            const HouseAdRecord* picked = pickHouseAd(list, random);
            ++picks[picked ? picked->image : "none"];
        }
        // Also fails if a round picked nothing, because "none" would then be a third key.
        EXPECT_THAT(picks, ElementsAre(testing::Key("a"), testing::Key("c")));
        // The weights of a and c are 1 to 3, so a is due a quarter of 2000 rounds, 500. The
        // standard deviation is about 19, so 70 leaves room for chance but not for an even split.
        EXPECT_NEAR(picks["a"], 500, 70);
        EXPECT_EQ(pickHouseAd({list[1]}, random), nullptr);
    }
}

TEST(HouseAdList, EachTargetOpensItsOwnLinkOrElseTheDefault) {
    const auto linkOn = [](const engine::SystemInfo& device, const char* changes) {
        // A refused record makes at(0) throw, so "none" stands for an accepted record that has no
        // link to open.
        return linkOf(listWith(changes).at(0), shell::detectPlatform(device, 1280, {})).value_or("none");
    };
    const char* urls = R"({"urls": {"default": "http://d", "ios": "http://i", "tvos": "http://t", "osx": "http://o",
                                    "google": "market://g"}})";
    for (const auto& [device, link] : std::map<std::string, std::string>{{"linux", "http://d"},
                                                                         {"iphone", "http://i"},
                                                                         {"tvos", "http://t"},
                                                                         {"mac", "http://o"},
                                                                         {"simulator", "market://g"},
                                                                         {"nook", "market://g"}}) {
        EXPECT_EQ(linkOn(deviceOf(device), urls), link);
    }
    // The store matters as well as the device: a google link is present, yet an amazon device
    // takes the default.
    EXPECT_EQ(linkOn(deviceOf("android", "amazon"), urls), "http://d");
    EXPECT_EQ(linkOn({}, R"({"urls": {"default": "http://d"}, "noURL": true})"), "none");
    EXPECT_EQ(linkOn({}, R"({"urls": {"default": "file:///etc/passwd"}})"), "none");
}

}  // namespace
}  // namespace services
