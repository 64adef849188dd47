// The player's total, in stars or energy, at the bottom of the screen.
#pragma once

#include "shell/shell.h"

namespace levelselect {

class TotalDisplay {
public:
    TotalDisplay(engine::Group& hud, const shell::Shell& shell, const sheets::ImageSheet& sheet);

    /// Stands it half way between the screen's left edge and the menu row, whose top-left corner is given.
    void placeBeside(engine::Vec2 rowCorner);
    void refreshTotalLabel();
    void tint(engine::Colour themeColour);

    const engine::Ref<engine::Group> group;

private:
    const shell::Shell& shell;
    engine::Ref<engine::Image> totalIcon;
    engine::Ref<engine::Text> totalLabel;
    double roomForLabel = 0;
};

}  // namespace levelselect
