/*
 * Derives the title, the app name and the engine's content settings from the edition, so that one
 * value decides them together.
 */
#include "app/config.h"

#include "shell/geometry.h"

namespace app {

// The app name is also part of the paths: the spinner edition takes icons/whirrel.png and
// editions/whirrel. Changing appNameOf() therefore means moving those resources too.
engine::ContentSettings contentSettings(core::Edition edition) {
    engine::ContentSettings settings{.contentSize = shell::contentSize,
                                     .systemFont = "fonts/wqy-microhei.ttc",
                                     .windowIcon = "icons/" + appNameOf(edition) + ".png",
                                     .ownResources = "editions/" + appNameOf(edition)};
    // Each platform knows the one font by a name of its own.
    for (const char* name : {"Orbitron", "Orbitron-Black", "orbitron-black", "orbitron-black.ttf"}) {
        settings.fonts[name] = "fonts/Orbitron_900Black.ttf";
    }
    return settings;
}

std::string titleOf(core::Edition edition) {
    return edition == core::Edition::spinner ? "Whirrel" : "Tumbaloo";
}

std::string appNameOf(core::Edition edition) {
    return edition == core::Edition::spinner ? "whirrel" : "tumbaloo";
}

std::string appVersion() {
    return APP_VERSION;
}

}  // namespace app
