/*
 * Checks how the settings file becomes the keys and links of one target, and what a missing or
 * damaged file leaves behind. Sound settings come from the documented example through
 * exampleSettings, and faulty ones are written to a player's folder, where the reported errors are
 * collected and emptied after each case. The last tests hand settings to whole services, to see
 * that empty ones contact nobody and that the connection probe reports what its address does.
 */
#include "services/servicesRig.h"
#include "support/loopbackServer.h"
#include "support/playerFiles.h"

namespace services {
namespace {

shell::Platform platformOf(const engine::SystemInfo& device) {
    return shell::detectPlatform(device, 1280, {});
}

TEST(ServiceSettings, EachTargetGetsItsOwnKeysInEachServicesOrder) {
    // The keys stand in the order analytics, push, appodeal, admob, vungle. An iphone with the
    // amazon store shows that services rank device and store differently: analytics and admob keep
    // the ios key, while the other three take the amazon one. Admob has no fallback, so amazon,
    // samsung and the simulator get an empty id.
    const std::vector<std::pair<engine::SystemInfo, Lines>> cases{
        {deviceOf("iphone"), {"key-ios", "push-ios", "appodeal-ios", "admob-ios", "vungle-ios"}},
        {deviceOf("iphone", "amazon"), {"key-ios", "push-amazon", "appodeal-amazon", "admob-ios", "vungle-amazon"}},
        {deviceOf("android"), {"key-other", "push-other", "appodeal-other", "admob-google", "vungle-other"}},
        {deviceOf("android", "amazon"), {"key-amazon", "push-amazon", "appodeal-amazon", "", "vungle-amazon"}},
        {deviceOf("android", "samsung"), {"key-samsung", "push-other", "appodeal-other", "", "vungle-other"}},
        {deviceOf("simulator"), {"key-other", "push-other", "appodeal-other", "", "vungle-debug"}},
    };
    for (const auto& [device, keys] : cases) {
        const ServiceSettings found = exampleSettings(platformOf(device));
        EXPECT_EQ(
            (Lines{found.analyticsKey, found.pushAppId, found.appodealKey, found.admob.appId, found.vungle.appId}),
            keys);
    }
}

TEST(ServiceSettings, TheExampleNamesEveryLinkAndHost) {
    const ServiceSettings found = exampleSettings(platformOf({}));
    EXPECT_THAT((Lines{found.s3Path, found.probeAddress, found.makerLink, found.engineLink, found.profileLinks[2],
                       found.moreGamesHost}),
                testing::Each(testing::Not("")));
    // The id is percent-encoded, the slash as %2F and the question mark as %3F, so it cannot
    // change the shape of the link.
    EXPECT_EQ(found.appStoreLink("12/?"), "https://store.example.org/app/id12%2F%3F");
    EXPECT_EQ(ServiceSettings().appStoreLink("12"), "");
}

TEST(ServiceSettings, AMissingFileIsSilentAndADamagedOneIsNamedAndIgnored) {
    support::PlayerFiles files;
    const auto load = [&] { return loadServiceSettings(files.folders.documents, platformOf({}), files.console); };
    EXPECT_EQ(load(), ServiceSettings());
    EXPECT_THAT(files.errors, IsEmpty());

    // Each object here also holds a sound s3Path, yet the result must equal the defaults: one bad
    // key discards the whole file.
    for (const auto& [contents, reason] : std::map<std::string, std::string>{
             {R"({"s3Path": "http://a/")", "not JSON"},
             {"[]", "not a JSON object"},
             {R"({"s3Path": "http://a/", "makerLink": 3})", "makerLink"},
             {R"({"s3Path": "http://a/", "profileLinks": ["http://b/"]})", "profileLinks"},
             {R"({"s3Path": "http://a/", "pushAppId": "flat"})", "pushAppId"}}) {
        files.write(serviceSettingsFileName, contents);
        EXPECT_EQ(load(), ServiceSettings());
        // Emptying the errors each round makes ElementsAre demand exactly one new message per
        // file.
        EXPECT_THAT(std::exchange(files.errors, {}),
                    ElementsAre(testing::AllOf(testing::HasSubstr("services.json"), testing::HasSubstr(reason))));
    }
}

TEST(ServiceSettings, APortThatNoSocketTakesIsTheDefaultAndNamedOnItsOwn) {
    support::PlayerFiles files;
    // The port is pasted in as raw JSON text, so a case can be a number of any size, null or a
    // quoted string.
    const auto withPort = [&](std::string_view port) {
        files.write(serviceSettingsFileName,
                    R"({"probeAddress": "192.0.2.1", "probePort": )" + std::string(port) + "}");
        return loadServiceSettings(files.folders.documents, platformOf({}), files.console);
    };
    EXPECT_EQ(withPort("5353").probePort, 5353);
    // A null counts as not given: the default applies and no error is reported.
    EXPECT_EQ(withPort("null").probePort, 53);
    EXPECT_THAT(files.errors, IsEmpty());

    // Several of these would look valid after a careless conversion: 4294967349 is 2^32 + 53 and
    // wraps to 53 in 32 bits, and 53.5 truncates to 53. The port alone could not reveal that, so
    // the error is checked too.
    for (const char* port : {"1e10", "-1e10", "4294967349", "65536", "0", "53.5", R"("80")"}) {
        SCOPED_TRACE(port);
        const ServiceSettings found = withPort(port);
        // Unlike the faults in the test above, a bad port leaves the other settings in force.
        EXPECT_EQ(found.probeAddress, "192.0.2.1");
        EXPECT_EQ(found.probePort, 53);
        EXPECT_THAT(std::exchange(files.errors, {}),
                    ElementsAre(testing::AllOf(testing::HasSubstr("services.json"), testing::HasSubstr("\"probePort\""),
                                               testing::HasSubstr("so it is 53"))));
    }
}

TEST(ServiceSettings, WithEverythingEmptyNoServiceIsContacted) {
    for (const auto& device : {deviceOf("iphone"), deviceOf("android"), deviceOf("nook")}) {
        Rig rig(Edition::ring, device, [](ServiceSettings& settings) { settings = {}; });
        rig.shell.data.progress.totalFullBars = 200;
        rig.services->adverts.start();
        rig.services->games.updateScores();
        rig.services->games.updateAchievements();
        rig.services->social.logIn();
        // Signing in to the platform's own game service needs no setting, so it may still happen
        // at the start. An empty list passes as well.
        EXPECT_THAT(rig.startCalls, testing::Each(testing::AnyOf("center sign in", "play login silent")));
        EXPECT_THAT(rig.calls(), IsEmpty());
        EXPECT_THAT(rig.analytics->startedWith, IsEmpty());
        EXPECT_FALSE(rig.shell.engine.network.isBusy());
    }
}

TEST(Connection, TheProbeIsOnlineOnlyWhenItsAddressAnswers) {
    std::optional<support::LoopbackServer> server(std::in_place);
    // The port is copied, so the last probe can still aim at it after the server is gone.
    const auto probe = [port = server->port()](const char* address) {
        Rig rig(Edition::ring, {}, [&](ServiceSettings& settings) {
            settings.probeAddress = address;
            settings.probePort = port;
        });
        // Starts without a value, so a probe that never answers differs from one that answers
        // false.
        std::optional<bool> answer;
        const auto request = rig.services->checkInternetConnection([&](bool isOnline) { answer = isOnline; });
        support::settle(rig.shell.engine.network);
        return answer;
    };
    EXPECT_EQ(probe(support::LoopbackServer::host), true);
    EXPECT_EQ(probe(""), false);
    // Closes the server, leaving a port that nothing listens on.
    server.reset();
    EXPECT_EQ(probe(support::LoopbackServer::host), false);
}

}  // namespace
}  // namespace services
