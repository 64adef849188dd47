/*
 * Works out, from the system's details and the screen's width, the flags, store, image sizes, font
 * and sound format that the game runs with. detectPlatform fills one Platform step by step, and
 * the later steps read what the earlier ones set.
 */
#include "shell/platform.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace shell {
namespace {

using engine::Os;

bool contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

// Only the app's name is put in lower case, so `word` must already be in lower case to match.
bool nameContains(const engine::SystemInfo& info, std::string_view word) {
    std::string name = info.appName;
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return contains(name, word);
}

void detectStore(Platform& platform, const engine::SystemInfo& info) {
    platform.storeName = info.isSimulator ? "apple" : info.store;
    if (platform.storeName.empty()) throw std::runtime_error("\nAssert:\nNo store name set\n\n");

    const auto names = storeNames();
    const auto known = std::ranges::find(names, platform.storeName);
    // The position in the list becomes the enum's value, so both must keep the same order:
    // "google" is at 2, as is Store::google. An unknown name gives Store::none but stays in
    // storeName.
    platform.store = known == names.end() ? Store::none : static_cast<Store>(known - names.begin());
    platform.isGameStick = platform.store == Store::gameStick;
    platform.isOuya = platform.store == Store::ouya;
    platform.canDisplayTwitter = !platform.isGameStick && !platform.isOuya;
    // On the Ouya the right stick's x and y are axes 4 and 5 instead of 3 and 4.
    platform.axisName =
        platform.isOuya ? core::Numbered{1, 2, 4, 5, 3, 6, 7, 8} : core::Numbered{1, 2, 3, 4, 5, 6, 7, 8};
}

void detectDevice(Platform& platform, const engine::SystemInfo& info, int widthPixels) {
    const bool isDesktopOs = info.os == Os::linuxDesktop || info.os == Os::windows || info.os == Os::macOs;
    platform.isWindows32 = isDesktopOs && !info.isSimulator;
    // Reads isWindows32, so it must follow the line that sets it. A desktop app with "debug" in
    // its name does not count as a debug build.
    platform.isDebug = info.isSimulator || (nameContains(info, "debug") && !platform.isWindows32);
    if (!platform.isAndroid()) return;

    platform.isAndroidTV = info.hasGameController;
    platform.isNook = contains(info.model, "Nook") || contains(info.model, "BNRV") || contains(info.model, "BNTV");
    // Accepts widths of 2559 to 2561 pixels.
    platform.isNexus10 = widthPixels > 2558 && widthPixels < 2562;
}

void chooseImages(Platform& platform, int widthPixels) {
    const bool isBigScreen = platform.isWindows32 || platform.isAndroidTV;
    // Desktops and Android TV get full-size images at any width. Elsewhere a screen 1200 wide
    // takes half-size sheets, yet the large advert and the full vignette, as each has its own
    // threshold.
    platform.allImageSuffix = isBigScreen || widthPixels >= 1440 ? "" : "_h";
    platform.adImageSize = isBigScreen || widthPixels >= 960 ? 512 : 256;
    platform.vigImage = isBigScreen || widthPixels >= 1024 ? "images/vig.png" : "images/vig_h.png";
}

std::string chooseFont(const Platform& platform) {
    if (platform.isAndroid() || platform.isSimulator) {
        return platform.store == Store::amazon ? "orbitron-black.ttf" : "orbitron-black";
    }
    return platform.isIos() || platform.os == Os::macOs ? "Orbitron-Black" : "Orbitron";
}

core::SoundFormat chooseSounds(Os os, const engine::Folders& folders) {
    const core::SoundFormat ogg{"Android", ".ogg"};
    // macOS falls back to the .caf sounds when the button sound is missing as .ogg, so that one
    // file decides for the whole set.
    const bool needsCaf =
        os == Os::iOs || (os == Os::macOs && !engine::fileExists(folders.resource / ogg.path("button")));
    return needsCaf ? core::SoundFormat{"iOS", ".caf"} : ogg;
}

}  // namespace

std::vector<std::string> storeNames() {
    return {"none", "apple", "google", "amazon", "ouya", "gameStick", "mobiroo", "samsung", "nook", "glenrook"};
}

core::Edition editionOf(const engine::SystemInfo& info) {
    // The simulator counts as the spinner edition whatever the app is called.
    return info.isSimulator || nameContains(info, "whirrel") ? core::Edition::spinner : core::Edition::ring;
}

Platform detectPlatform(const engine::SystemInfo& info, int realDeviceWidthPixels, const engine::Folders& folders) {
    Platform platform{.edition = editionOf(info),
                      .os = info.os,
                      .version = info.isSimulator ? "sim" : info.appVersion,
                      .isSimulator = info.isSimulator};
    // The device comes before the images, which need isWindows32 and isAndroidTV, and the store
    // before the font, which differs for Amazon.
    detectDevice(platform, info, realDeviceWidthPixels);
    detectStore(platform, info);
    chooseImages(platform, realDeviceWidthPixels);
    platform.fontOrb = chooseFont(platform);
    platform.soundFormat = chooseSounds(info.os, folders);
    return platform;
}

}  // namespace shell
