/*
 * Describes a fixed set of devices by name, and gives the names of operating systems.
 * `describeDevice` copies a table row into a SystemInfo, and `deviceNames` lists the names it
 * accepts, in table order. A SystemInfo's two platform texts are looked up from its `os` on each
 * call.
 */
#include "engine/device/systemInfo.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

// Both views point at string literals, so they outlive this struct and can be returned by the
// methods below.
struct OsNames {
    std::string_view full;
    std::string_view brief;
};

OsNames namesOf(Os os) {
    switch (os) {
        case Os::linuxDesktop: return {"Linux", "linux"};
        case Os::windows: return {"Win", "win32"};
        case Os::macOs: return {"Mac OS X", "macos"};
        case Os::android: return {"Android", "android"};
        case Os::iOs: return {"iPhone OS", "ios"};
        case Os::tvOs: return {"tvOS", "tvos"};
    }
    // A value that matches no case gets two empty names.
    return {};
}

// The members with defaults come last, so a row can stop early: "tvos" ends at its model and
// leaves the identifier and version empty.
struct KnownDevice {
    const char* name;
    Os os;
    const char* store;
    const char* model = "";
    const char* modelIdentifier = "";
    const char* osVersion = "";
    bool isSimulator = false;
    bool hasGameController = false;
};

// The count must match the rows, since a spare entry would have a null name, which neither
// function below can take. Rows that skip a member name the ones they set, as "android-tv" does to
// reach its controller flag.
constexpr std::array<KnownDevice, 10> knownDevices{{
    {"linux", Os::linuxDesktop, "none"},
    {"windows", Os::windows, "none"},
    {"mac", Os::macOs, "none"},
    {.name = "simulator", .os = Os::macOs, .store = "none", .isSimulator = true},
    {"iphone", Os::iOs, "apple", "iPhone", "iPhone9,1", "11.2"},
    {"ipad", Os::iOs, "apple", "iPad", "iPad5,3", "10.2"},
    {"tvos", Os::tvOs, "apple", "AppleTV"},
    {"android", Os::android, "google", "Phone"},
    {.name = "android-tv", .os = Os::android, .store = "google", .model = "TV", .hasGameController = true},
    {"nook", Os::android, "nook", "BNTV600"},
}};

}  // namespace

std::string_view SystemInfo::platformName() const {
    return namesOf(os).full;
}

std::string_view SystemInfo::platform() const {
    return namesOf(os).brief;
}

std::vector<std::string> deviceNames() {
    std::vector<std::string> names;
    names.reserve(knownDevices.size());
    for (const auto& device : knownDevices) names.emplace_back(device.name);
    return names;
}

SystemInfo describeDevice(std::string_view name) {
    for (const auto& device : knownDevices) {
        // Compares the text exactly, case included, so "iPhone" finds no row and ends in the
        // throw.
        if (device.name != name) continue;
        return {.os = device.os,
                .osVersion = device.osVersion,
                .model = device.model,
                .modelIdentifier = device.modelIdentifier,
                .isSimulator = device.isSimulator,
                .store = device.store,
                .hasGameController = device.hasGameController};
    }
    throw std::invalid_argument(fmt::format("there is no device named \"{}\"", name));
}

}  // namespace engine
