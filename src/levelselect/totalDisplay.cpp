/*
 * Shows an icon and a number side by side around the group's origin. The group starts transparent
 * and the label empty; placeBeside sets the position and the room for the label, then writes the
 * number. Later changes of the total need a call to refreshTotalLabel.
 */
#include "levelselect/totalDisplay.h"

#include "levelselect/lockTag.h"

namespace levelselect {

using engine::Vec2;

TotalDisplay::TotalDisplay(engine::Group& hud, const shell::Shell& shell, const sheets::ImageSheet& sheet)
    : group(hud.addGroup()), shell(shell) {
    constexpr double iconScale = 0.8;
    const shell::Platform& platform = shell.platform;
    const bool isSpinner = platform.isSpinnerEdition();
    const engine::Colour ink = isSpinner ? interfaceWhite : levels::outlineColor(platform.edition);

    // Anchored at its right edge, the icon grows to the left of x = -15, while the label starts at
    // -10 and grows to the right.
    const engine::Look icon{.at = {-15, 0},
                            .size = (isSpinner ? Vec2{153.6, 145.8} : Vec2{119, 128}) * iconScale,
                            .anchor = engine::anchors::topRight,
                            .fill = ink};
    totalIcon = isSpinner ? group->addImage(shell::starImage, icon) : group->addImage(sheet.frame("energy"), icon);
    const Vec2 labelCorner = icon.at + Vec2{5, platform.isIos() ? 20.0 : 5.0};
    totalLabel = group->addText("", {.size = 95}, {.at = labelCorner, .anchor = engine::anchors::topLeft, .fill = ink});
    totalLabel->name = "totalLabel";
    group->alpha = 0;
}

void TotalDisplay::placeBeside(Vec2 rowCorner) {
    group->position = {(rowCorner.x + shell.geometry.getMinVisX()) / 2, rowCorner.y};
    // Must be set before the refresh, which shrinks the label to it. With the screen's edge at 0
    // and the corner at 400, the group stands at 200 and the label gets 200.
    roomForLabel = rowCorner.x - group->position.x;
    refreshTotalLabel();
}

void TotalDisplay::refreshTotalLabel() {
    totalLabel->setText(std::to_string(shell.data.progress.total()));
    totalLabel->shrinkToFit(roomForLabel);
}

void TotalDisplay::tint(engine::Colour themeColour) {
    // The spinner edition keeps the white that the constructor set.
    if (!shell.platform.isSpinnerEdition()) totalIcon->fill = totalLabel->fill = themeColour;
}

}  // namespace levelselect
