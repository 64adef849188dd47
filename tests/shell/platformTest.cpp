/*
 * Checks what the shell concludes about its surroundings before it starts. A described device, an
 * application name, a store, a screen width and a resource folder go into detection, and the
 * resulting platform is compared as a short string or field by field. The last test passes such
 * platforms to the switches, which drop wishes that the platform does not allow.
 */
#include <gtest/gtest.h>

#include "engine/device/scratchFolder.h"
#include "shell/platform.h"
#include "shell/switches.h"

namespace shell {
namespace {

Platform detect(const char* device, const char* appName, std::optional<std::string> store = {}, int width = 1280,
                const std::filesystem::path& resource = ASSET_DIR) {
    engine::SystemInfo info = engine::describeDevice(device);
    info.appName = appName;
    // A store that is passed in replaces the device's own, and leaving it out keeps what the
    // device describes.
    info.store = store.value_or(info.store);
    return detectPlatform(info, width, {.resource = resource});
}

/// The flags that hold, so that a case shows at a glance what it expects and nothing else.
std::string flagsOf(const Platform& platform) {
    // The order here is the order of the words in the expected strings. The last entry is
    // inverted, so its word appears when the platform cannot display Twitter.
    const std::pair<const char*, bool> flags[] = {{"spinner", platform.isSpinnerEdition()},
                                                  {"debug", platform.isDebug},
                                                  {"desktop", platform.isWindows32},
                                                  {"androidTv", platform.isAndroidTV},
                                                  {"gameStick", platform.isGameStick},
                                                  {"ouya", platform.isOuya},
                                                  {"nook", platform.isNook},
                                                  {"nexus10", platform.isNexus10},
                                                  {"noProfiles", !platform.canDisplayTwitter}};
    std::string held;
    // Each flag that holds brings its own trailing space. With debug alone set, the result is
    // "debug ", then the font, a space and the audio type, as in "debug Orbitron-Black .caf".
    for (const auto& [name, isSet] : flags) held += isSet ? std::string(name) + " " : "";
    return held + platform.fontOrb + " " + platform.soundFormat.audioType;
}

}  // namespace

TEST(Platform, FollowsFromTheDeviceTheNameAndTheStore) {
    // The two plain mac rows differ only in the resource folder, and that alone turns .ogg into
    // .caf. The word debug in a name counts on the iphone but not on linux, and the simulator is a
    // debug build without it.
    const std::pair<Platform, const char*> cases[] = {
        {detect("linux", "My WHIRREL debug"), "spinner desktop Orbitron .ogg"},
        {detect("windows", "tumbaloo"), "desktop Orbitron .ogg"},
        {detect("mac", "tumbaloo"), "desktop Orbitron-Black .ogg"},
        {detect("mac", "tumbaloo", {}, 1280, engine::ScratchFolder().path()), "desktop Orbitron-Black .caf"},
        {detect("simulator", "tumbaloo", "ouya"), "spinner debug orbitron-black .ogg"},
        {detect("iphone", "Tumbaloo Debug"), "debug Orbitron-Black .caf"},
        {detect("android", "whirrel", "amazon"), "spinner orbitron-black.ttf .ogg"},
        {detect("android", "tumbaloo", {}, 2560), "nexus10 orbitron-black .ogg"},
        {detect("android", "tumbaloo", "gameStick"), "gameStick noProfiles orbitron-black .ogg"},
        {detect("android-tv", "tumbaloo", "ouya"), "androidTv ouya noProfiles orbitron-black .ogg"},
        {detect("nook", "tumbaloo"), "nook orbitron-black .ogg"},
    };
    for (const auto& [platform, expected] : cases) EXPECT_EQ(flagsOf(platform), expected);

    EXPECT_EQ(detect("android", "", "ouya").axisName[3], 4);
    EXPECT_EQ(detect("simulator", "").store, Store::apple);
    EXPECT_THROW(detect("android", "", ""), std::runtime_error);
}

TEST(Platform, PicturesSuitTheScreen) {
    struct Case {
        const char* device;
        int width;
        const char* suffix;
        int adImageSize;
        const char* vigImage;
    };
    // The widths sit on the edges: 1440 and 1439 lie either side of the change of suffix, and 960
    // and 959 either side of the drop from 512 to 256. The linux and android-tv rows show that a
    // narrow screen does not bring smaller pictures there.
    const Case cases[] = {
        {"android", 1440, "", 512, "images/vig.png"},    {"android", 1439, "_h", 512, "images/vig.png"},
        {"android", 960, "_h", 512, "images/vig_h.png"}, {"iphone", 959, "_h", 256, "images/vig_h.png"},
        {"linux", 640, "", 512, "images/vig.png"},       {"android-tv", 640, "", 512, "images/vig.png"},
    };
    for (const Case& expected : cases) {
        const Platform platform = detect(expected.device, "", {}, expected.width);
        SCOPED_TRACE(testing::Message() << expected.device << " " << expected.width);
        EXPECT_EQ(platform.allImageSuffix, expected.suffix);
        EXPECT_EQ(platform.adImageSize, expected.adImageSize);
        EXPECT_EQ(platform.vigImage, expected.vigImage);
    }
}

TEST(Switches, DebugAidsNeedADebugBuildAndMusicNeedsSound) {
    // Asking for platforms one after another leaves these wishes as they are, because the object
    // is const and each call starts from the same values.
    const Switches wanted{.isUsingSound = false, .debugAutoPlay = true};
    EXPECT_FALSE(wanted.on(detect("linux", "debug")).debugAutoPlay);
    EXPECT_TRUE(wanted.on(detect("android", "debug")).debugAutoPlay);
    EXPECT_FALSE(wanted.on(detect("linux", "")).isUsingBGM);
    EXPECT_FALSE(Switches().on(detect("simulator", "")).isUsingBGM);
}

}  // namespace shell
