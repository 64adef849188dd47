/*
 * Checks sharing, reviews and social login by comparing the recorded provider calls and the opened
 * links with what each device should produce. Each test builds a rig for one device, triggers an
 * action on the services and reads both records, since an action may end in a native popup, a web
 * link or nothing. Login is also checked in the saved game data.
 */
#include "services/servicesRig.h"

namespace services {
namespace {

TEST(Sharing, EachPlatformHasItsOwnShareAndReviewPopups) {
    struct Case {
        engine::SystemInfo device;
        bool canShare;
        Lines calls;
    };
    // On amazon share() is called although canShare() is false, and must do nothing, leaving the
    // rating as the one call. The simulator claims it can share but reaches no popup.
    for (const auto& [device, canShare, calls] : std::vector<Case>{
             {deviceOf("iphone"), true, {"share activity https://example.org/whirrel", "review prompt"}},
             {deviceOf("android"), true, {"share social https://example.org/whirrel", "rate google -"}},
             {deviceOf("nook"), true, {"share social https://example.org/whirrel", "rate nook nook-product"}},
             {deviceOf("android", "amazon"), false, {"rate amazon -"}},
             {deviceOf("simulator"), true, {}}}) {
        Rig rig(Edition::spinner, device);
        EXPECT_EQ(rig.services->sharing.canShare(), canShare);
        rig.services->sharing.share({});
        rig.services->sharing.openReview();
        EXPECT_EQ(rig.calls(), calls);
        // Two calls mean that a share popup was opened, and the picture handed to it must then
        // exist on disk. With fewer calls there must be none.
        EXPECT_EQ(engine::fileExists(rig.scripted.popups->shared.image), calls.size() == 2);
    }
}

TEST(Sharing, TheNativeReviewPromptBeginsWithIos10Point3) {
    // Versions are compared part by part as numbers: 10.10 is later than 10.3, though smaller as a
    // decimal, and 9.10 is earlier than 10, though later as text. An unknown version counts as too
    // old and opens the review link.
    for (const auto& [version, isNative] : std::map<std::string, bool>{{"", false},
                                                                       {"9.10", false},
                                                                       {"10", false},
                                                                       {"10.2.9", false},
                                                                       {"10.3", true},
                                                                       {"10.10", true},
                                                                       {"11", true}}) {
        engine::SystemInfo device = deviceOf("iphone");
        device.osVersion = version;
        Rig rig(Edition::ring, device);
        rig.services->sharing.openReview();
        EXPECT_EQ(rig.calls(), isNative ? Lines{"review prompt"} : Lines()) << version;
        EXPECT_EQ(rig.host.requests.urls, isNative ? Lines() : Lines{rig.settings.reviewLink}) << version;
    }
}

TEST(Sharing, AnEmptyLinkOpensNothing) {
    Rig rig(Edition::ring, deviceOf("ipad"), [](ServiceSettings& settings) { settings = {}; });
    rig.services->sharing.openReview();
    rig.services->social.openMakerPage();
    EXPECT_THAT(rig.host.requests.urls, IsEmpty());
}

TEST(SocialLogin, OnlyTheNetworksAnswerLogsThePlayerIn) {
    Rig rig(Edition::ring, deviceOf("android"));
    auto& network = *rig.scripted.socialNetwork;
    rig.services->social.logIn();
    // Asking to log in is not enough; the flag waits for the network's own signal.
    EXPECT_FALSE(rig.shell.data.settings.isLoggedIn);
    network.loginChanged.emit(true);
    // Loads the game data afresh from the same folders, which proves the login was saved and not
    // just held in memory.
    EXPECT_TRUE(levels::GameData({}, rig.host.folders, rig.console).settings.isLoggedIn);

    rig.services->social.openMakerPage();
    // From here the page opens in the network's app, so the web link is recorded once, from the
    // call before.
    network.hasApp = true;
    rig.services->social.openMakerPage();
    EXPECT_THAT(rig.host.requests.urls, ElementsAre("https://social.example.org/maker"));
    EXPECT_THAT(rig.calls(), ElementsAre("social login social-app", "social open social://page/1234"));
}

}  // namespace
}  // namespace services
