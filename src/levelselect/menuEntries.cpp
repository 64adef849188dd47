/*
 * Decides from the platform, the switches and the ability to share which menu buttons exist,
 * without drawing any. Order matters: `MenuRow` lays the entries out from the right edge
 * leftwards, so an entry added in the middle pushes the later ones further left.
 */
#include "levelselect/menuEntries.h"

#include "shell/sceneNames.h"

namespace levelselect {
namespace {

using shell::Store;

// Any store but Apple's and Amazon's gets the last picture. The views point at string literals, so
// an entry can keep them without owning the text.
std::string_view achievementsPicture(Store store) {
    if (store == Store::apple) return "images/button_game_center.png";
    return store == Store::amazon ? "images/button_game_circle.png" : "images/button_pgs.png";
}

// Android TV is left out for Google's store alone, and a simulator qualifies whatever its store.
bool hasMoreGames(const shell::Platform& platform) {
    return (platform.store == Store::google && !platform.isAndroidTV) || platform.store == Store::apple ||
           platform.isSimulator;
}

}  // namespace

std::vector<MenuEntry> menuEntries(const shell::Platform& platform, const shell::Switches& switches, bool canShare) {
    using enum MenuEntry::Kind;
    using namespace shell::sceneNames;
    // These two leave `needsConnection` false, so they work offline too.
    std::vector<MenuEntry> entries{{menuScreen, creditScreen, "btn_info"},
                                   {menuScreen, settingsScreen, "btn_settings"}};
    // The final `true` makes `MenuRow` dim the button and ignore its taps until a connection is
    // confirmed.
    const auto addOnline = [&entries](MenuEntry::Kind kind, std::string_view name, std::string_view picture) {
        entries.push_back({kind, name, picture, true});
    };

    if (switches.isUsingGamesWeLike && hasMoreGames(platform)) addOnline(menuScreen, advertsScreen, "btn_heart");
    if (canShare) addOnline(share, "shareButton", "images/button_share.png");
    if (!platform.isSpinnerEdition()) addOnline(leaderboard, scoreScreen, "btn_score");
    addOnline(achievements, "achievements", achievementsPicture(platform.store));
    if (platform.store == Store::google) addOnline(videoCapture, "videorecord", "images/btn_video.png");
    return entries;
}

std::optional<MenuEntry> exitEntry(const shell::Platform& platform) {
    if (platform.store != Store::glenrook) return {};
    return MenuEntry{MenuEntry::Kind::exit, "exitButton", "btn_back"};
}

}  // namespace levelselect
