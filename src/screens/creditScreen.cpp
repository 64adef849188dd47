/*
 * Builds the credits from the back to the front: artwork, vignette, invisible link areas, back
 * button and version text. A tap on a link area opens its address, and one on the button leaves
 * the screen. On televisions and desktops, entering also adds a focus hand and a key listener that
 * leaves in the same way; the hand is removed again on exit.
 */
#include "screens/creditScreen.h"

#include <fmt/core.h>

#include "screens/controls.h"
#include "shell/keys.h"

namespace screens {
namespace {

using engine::Vec2;

// The spinner edition has one fixed picture. Elsewhere the platform picks the size, and the folder
// depends on whether profile links may be shown.
std::string artworkOf(const shell::Platform& platform) {
    if (platform.isSpinnerEdition()) return "images/credits_WR.png";
    return platform.sizedImage(platform.canDisplayTwitter ? "images/Credits" : "images/gamestick/Credits");
}

}  // namespace

void CreditScreen::sceneCreate() {
    addArtwork();
    addVignette();
    addLinkAreas();  // behind the back button, which must get its taps whatever the window's shape
    backButton.emplace(*view, shell).keepInSafeArea();
    whenTapped(*backButton->image, shell.run, [this] { goBack(); });
    addVersion();
}

// Elsewhere the visit is only logged, and the screen is left by touch.
void CreditScreen::sceneEnter() {
    services.analytics.logEvent("Entered CREDITS screen");
    if (!shell.platform.isTvOrDesktop()) return;

    focusHand.emplace(*view, shell, [this] { return backButton->focusPoint(); });
    whileShown.on(shell.engine.events.key, [this](const engine::KeyEvent& key) {
        if (key.phase != engine::KeyPhase::down || !shell::isSelectKey(key)) return;
        // Set before leaving, so that it already holds when the next screen takes over.
        shell.run.isInControllerMode = true;
        goBack();
    });
}

void CreditScreen::addArtwork() {
    // Subtracted from the centre, this moves the artwork 20 units up on a television layout.
    const Vec2 lift{0, shell.platform.hasTvLayout() ? 20.0 : 0.0};
    view->addImage(artworkOf(shell.platform), {.at = shell::contentCentre - lift, .size = shell::contentSize});
}

// The areas are measured from the visible top edge to match what the artwork shows. One store gets
// no links at all, and the profile areas also need canDisplayTwitter.
void CreditScreen::addLinkAreas() {
    if (shell.platform.store == shell::Store::glenrook) return;

    const services::ServiceSettings& links = services.settings;
    const double top = shell.geometry.getMinVisY();
    addLinkArea({480, top + 55}, {450, 570}, links.makerLink);
    addLinkArea({620, top + 680}, {300, 50}, links.engineLink);
    if (!shell.platform.canDisplayTwitter) return;

    // Each area is 160 high, so a step of 200 leaves 40 units between neighbours: the first is
    // centred at top + 55, the second at top + 255.
    constexpr double profileSpacing = 200;
    double y = top + 55;
    for (const std::string& profile : links.profileLinks) {
        addLinkArea({50, y}, {425, 160}, profile);
        y += profileSpacing;
    }
}

// The listener keeps its own copy of the link, because it runs long after the reference passed in
// here.
void CreditScreen::addLinkArea(Vec2 centre, Vec2 size, const std::string& link) {
    whenTapped(*addHiddenArea(*view, centre, size), shell.run, [this, link] { shell.engine.device.openUrl(link); });
}

void CreditScreen::addVersion() {
    constexpr Vec2 usualMargin{5, 5};
    constexpr Vec2 tvMargin{80, 35};

    const shell::Platform& platform = shell.platform;
    // Reads like "v1.2:en", and "en" also stands in when the device reports no language.
    const auto version = view->addText(
        fmt::format("v{}:{}", platform.version, shell.engine.device.info.language.value_or("en")), {.size = 40},
        {.anchor = engine::anchors::topRight,
         .fill = platform.isSpinnerEdition() ? engine::white.withAlpha(0.9) : core::rgb255(60, 60, 60)});
    // Runs again from the resize hook after this function has returned, so it holds the text by
    // value. The text is anchored at its top right and extends leftward from this point.
    const auto place = [this, version](Vec2 margin) {
        version->position = {shell.geometry.getMaxVisX() - margin.x, shell.geometry.getMinVisY() + margin.y};
    };
    place(platform.hasTvLayout() ? tvMargin : usualMargin);
    whileLoaded.on(shell.hooks.currentSceneResize, [place, usualMargin] { place(usualMargin); });
}

}  // namespace screens
