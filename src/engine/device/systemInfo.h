// What a host says about the app and the device that it runs on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Os { linuxDesktop, windows, macOs, android, iOs, tvOs };

struct SystemInfo {
    std::string appName;
    std::string appVersion;
    Os os = Os::linuxDesktop;
    std::string osVersion;
    std::string model;
    std::string modelIdentifier;  ///< The maker's code for the hardware, such as "iPhone9,1".
    bool isSimulator = false;
    std::string store = "none";           ///< The store that the build is for.
    std::optional<std::string> language;  ///< The player's preference, such as "fr" or "zh-TW".
    bool hasGameController = false;       ///< A joystick or gamepad was present at start-up.
    bool hasVibrator = false;

    /// Such as "Linux", "Win", "Mac OS X", "Android" or "iPhone OS".
    [[nodiscard]] std::string_view platformName() const;
    /// Such as "linux", "android" or "ios".
    [[nodiscard]] std::string_view platform() const;
};

/// The devices that a host can pose as, the real one ("linux") first.
std::vector<std::string> deviceNames();

/// What one of `deviceNames` would report, with its usual store. Throws for any other name.
SystemInfo describeDevice(std::string_view name);

}  // namespace engine
