/*
 * Turns the menu entries into buttons, places them, and sends each accepted tap to a scene, a
 * service or the device. The connection probe sets `isOnline`, which both the fading and the tap
 * test read, so online buttons start out dim and inactive and come alive when the answer is yes.
 * `update` runs every frame, while places change only at construction and in `relayout`.
 */
#include "levelselect/menuRow.h"

#include <algorithm>

#include "shell/sceneNames.h"

namespace levelselect {

using engine::Vec2;
using Kind = MenuEntry::Kind;

// `isOnline` is declared before `probe` and so is already false when the request starts. In the
// other order, an answer that came at once would be overwritten.
MenuRow::MenuRow(engine::Group& hud, shell::Shell& shell, services::Services& services, const sheets::ImageSheet& sheet,
                 const engine::PointerListener<engine::TapEvent>& acceptsTap)
    : total(hud, shell, sheet),
      shell(shell),
      services(services),
      probe(services.checkInternetConnection([this](bool answer) { isOnline = answer; })) {
    auto entries = menuEntries(shell.platform, shell.switches, services.sharing.canShare());
    if (const auto exit = exitEntry(shell.platform)) entries.push_back(*exit);

    for (const MenuEntry& entry : entries) {
        const std::string picture(entry.picture);
        // Starts transparent, so that `update` fades the button in.
        const engine::Look look{.anchor = engine::anchors::topLeft, .alpha = 0};
        const auto image =
            picture.ends_with(".png") ? hud.addImage(picture, look) : hud.addImage(sheet.frame(picture), look);
        image->name = entry.name;
        // The entry is captured by value because `entries` dies with the constructor. The button's
        // bounds are read at the tap, so they are right after a relayout. A tap on a dim button
        // does nothing, yet is still consumed.
        image->onTap([this, acceptsTap, entry, &button = *image](const engine::TapEvent& tap) {
            if (acceptsTap(tap) && isActive(entry)) openMenuEntry(entry, button.contentBounds());
            return true;  // or it would launch a level of the row that shows beneath
        });
        menuButtons.push_back({entry, image});
    }
    placeRow(false);
}

void MenuRow::update(engine::Colour themeColour) {
    constexpr double inactiveAlpha = 0.25;
    const auto fade = [this](engine::Node& node, double shownAlpha) {
        // Closes a tenth of the gap per call, so a button leaving for the logo page goes 1, 0.9,
        // 0.81 and so on. The target is 0 on page 0, whatever the entry.
        node.alpha = std::lerp(node.alpha, shell.run.pageNumber > 0 ? shownAlpha : 0, 0.1);
    };
    total.tint(themeColour);
    fade(*total.group, 1);
    for (const auto& [entry, image] : menuButtons) {
        image->fill = tintOf(entry, themeColour);
        fade(*image, isActive(entry) ? 1 : inactiveAlpha);
    }
}

void MenuRow::relayout() {
    placeRow(true);
}

void MenuRow::placeRow(bool isResized) {
    constexpr double phoneSide = 115.2;
    constexpr double exitSide = 80;
    const bool isTv = shell.platform.hasTvLayout();
    const double side = phoneSide * (isTv ? 0.8 : 1);
    // A television's row first stands further in; a resize puts any row by the edge.
    const Vec2 margin = isTv && !isResized ? Vec2{55, 45} : Vec2{0, 10};

    // The top left corner of the latest button, moved left before each one is placed. On a phone
    // the pitch is 1.2 * 115.2 = 138.24, so the first button ends 23.04 short of the right edge.
    Vec2 corner = Vec2{shell.geometry.getMaxVisX(), shell::contentHeight - side} - margin;
    for (const auto& [entry, image] : menuButtons) {
        if (entry.kind != Kind::exit) {
            corner.x -= 1.2 * side;
            image->size = engine::square(side);
            image->position = corner;
        } else if (isResized) {
            // Spaced by its own width from the entry before it, and as far from the bottom as the others.
            image->size = engine::square(exitSide);
            // Relies on the exit entry being last in the list, when `corner` is that of the row's
            // last button. Its left side lies 96 further left, which leaves a gap of 16.
            image->position = {corner.x - 1.2 * exitSide, shell::contentHeight - exitSide - margin.y};
        } else {
            image->size = engine::square(exitSide);
            image->position = shell.geometry.topLeft() + engine::square(5);
        }
    }
    // Beside where the row would end on a phone, which on a television lies further left than its own row.
    const auto rowCount =
        std::ranges::count_if(menuButtons, [](const Button& button) { return button.entry.kind != Kind::exit; });
    // With five buttons in the row this is 5 * 138.24 = 691.2 from the right edge. On a phone it
    // equals `corner.x`, since the margin there has no width.
    const double phoneRowEnd = shell.geometry.getMaxVisX() - static_cast<double>(rowCount) * 1.2 * phoneSide;
    total.placeBeside({phoneRowEnd, corner.y - (isTv ? 10.0 : 0.0)});
}

// Video capture keeps its own red everywhere, but achievements have a fixed colour only for
// Google's store outside a simulator. Everything else follows the page.
engine::Colour MenuRow::tintOf(const MenuEntry& entry, engine::Colour themeColour) const {
    const bool isPlayGames = shell.platform.store == shell::Store::google && !shell.platform.isSimulator;
    if (entry.kind == Kind::videoCapture) return core::rgb255(205, 32, 31);
    if (entry.kind == Kind::achievements && isPlayGames) return core::rgb255(178, 203, 57);
    return themeColour;
}

// There is no default case, so a new kind needs its own line here or its button will do nothing.
void MenuRow::openMenuEntry(const MenuEntry& entry, const engine::Bounds& button) {
    switch (entry.kind) {
        case Kind::menuScreen: return openMenuScreen(entry.name);
        case Kind::share: return services.sharing.share(button);
        case Kind::leaderboard: return services.games.showLeaderboard();
        case Kind::achievements: return services.games.showAchievements();
        case Kind::videoCapture: return services.games.recordVideo();
        case Kind::exit: return shell.engine.device.requestExit();
    }
}

void MenuRow::openMenuScreen(std::string_view scene) {
    // On this one device the settings open with an empty effect in place of the cross-fade.
    const bool isAbrupt = shell.platform.isNexus10 && scene == shell::sceneNames::settingsScreen;
    shell.sounds.playButton();
    shell.run.toGame = false;
    shell.engine.scenes.gotoScene(scene, isAbrupt ? engine::SceneEffect{} : engine::crossFade(700ms));
}

}  // namespace levelselect
