// The bottom of the screen on every page but the logo's: the menu buttons, and the player's total beside them.
#pragma once

#include "levelselect/menuEntries.h"
#include "levelselect/totalDisplay.h"
#include "services/services.h"

namespace levelselect {

class MenuRow {
public:
    /// `acceptsTap` says whether the scene takes that tap now.
    MenuRow(engine::Group& hud, shell::Shell& shell, services::Services& services, const sheets::ImageSheet& sheet,
            const engine::PointerListener<engine::TapEvent>& acceptsTap);

    /// One frame of tinting and fading.
    void update(engine::Colour themeColour);
    /// After a resize: the row to the new right edge, a television's too, and the exit button of the store that has
    /// one into the row as well.
    void relayout();

    TotalDisplay total;

private:
    /// As a resize places it, or else as it first stands: the exit button in its corner, a television's row further in.
    void placeRow(bool isResized);

    struct Button {
        MenuEntry entry;
        engine::Owned<engine::Image> image;
    };

    [[nodiscard]] bool isActive(const MenuEntry& entry) const { return isOnline || !entry.needsConnection; }
    [[nodiscard]] engine::Colour tintOf(const MenuEntry& entry, engine::Colour themeColour) const;
    void openMenuEntry(const MenuEntry& entry, const engine::Bounds& button);
    void openMenuScreen(std::string_view scene);

    shell::Shell& shell;
    services::Services& services;
    std::vector<Button> menuButtons;  ///< From right to left, and then any exit button.
    bool isOnline = false;
    engine::Request probe;
};

}  // namespace levelselect
