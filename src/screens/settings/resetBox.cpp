/*
 * Builds the delete button and the box that it opens, then carries out the answer. The box exists
 * from the start and is hidden by its alpha, which isOpen() reads as its state. Opening, closing
 * and resetting all end in show(), which plays the sound, forgets any touch on the reset panel and
 * reports the change through onToggle. Closing leaves the progress as it is.
 */
#include "screens/settings/resetBox.h"

#include "screens/controls.h"
#include "shell/sceneNames.h"

namespace screens {
namespace {

using engine::Vec2;

constexpr engine::Colour red = core::rgb255(230, 0, 0);
// Centred at 0.25 and 0.75 of the content's width, the panels span 0.085 to 0.415 and 0.585 to
// 0.915, so they stay clear of each other and of the edges.
constexpr Vec2 panelSize = shell::contentSize * Vec2{0.33, 0.25};

}  // namespace

ResetBox::ResetBox(engine::Group& parent, shell::Shell& shell, engine::Action onToggle)
    : shell(shell), onToggle(std::move(onToggle)) {
    const shell::Platform& platform = shell.platform;
    const sheets::ImageSheet sheet = shell.loadSheet("ImagesLS");

    const Vec2 buttonAt = shell::contentSize * Vec2{0.5, platform.hasTvLayout() ? 0.87 : 0.91};
    deleteButton = parent.addImage(sheet.frame("delete"), {.at = buttonAt, .size = Vec2{153.6, 109.2}, .fill = red});
    deleteButton->name = "deleteButton";
    whenReleased(*deleteButton, shell.run, [this] { openResetBox(); });

    resetBox = parent.addGroup();
    resetBox->name = "resetBox";
    resetBox->alpha = 0;
    const bool isDark = platform.isSpinnerEdition();
    const auto boxBackdrop = addCover(*resetBox, isDark ? engine::grey(0.3, 0.3) : engine::black.withAlpha(0.6));
    whenReleased(*boxBackdrop, shell.run, [this] { closeResetBox(); });

    const engine::Colour ink = isDark ? engine::white.withAlpha(0.9) : levels::mainTextColor(platform.edition);
    const Panel keep = addPanel(keepPlace, sheet.frame("energy"), core::TextKey::settingsKeep, ink);
    keep.box->name = "keepPanel";
    // Kept because openResetBox() fills it in afresh each time; the reset panel's total stays at
    // the 0 that addPanel() gives it.
    keepTotal = keep.total;

    const Panel reset = addPanel(resetPlace, sheet.frame("energy"), core::TextKey::settingsReset, red);
    reset.box->name = "resetPanel";
    reset.box->onTouch([this](const engine::TouchEvent& touch) { return resetPanelTouch(touch); });
}

void ResetBox::openResetBox() {
    const core::Progress& progress = shell.data.progress;
    keepTotal->setText(std::to_string(shell.platform.isSpinnerEdition() ? progress.totalFullBars : progress.total()));
    keepTotal->shrinkToFit(0.52 * panelSize.x);
    show(true);
}

void ResetBox::closeResetBox() {
    show(false);
}

void ResetBox::resetProgress() {
    // The old level select is dropped first and loaded only after the progress and the run's
    // position have been put back, so that it is built from the new values.
    shell.engine.scenes.purgeScene(shell::sceneNames::levelSelect);
    shell.data.resetProgress();
    shell.run.levelNumber = 1;
    shell.run.pointsEarned = 0;
    shell.run.pageNumber = 1;
    shell.run.pageRowNumber = 0;
    shell.engine.scenes.loadScene(shell::sceneNames::levelSelect);
    show(false);
}

ResetBox::Panel ResetBox::addPanel(Vec2 centre, const engine::Picture& icon, core::TextKey caption,
                                   engine::Colour ink) {
    const auto at = [centre](double x, double y) { return centre + panelSize * Vec2{x, y}; };
    const engine::Colour paper = shell.platform.isSpinnerEdition() ? engine::black.withAlpha(0.95) : engine::white;

    const auto box = resetBox->addRoundedRect(20, {.at = centre, .size = panelSize, .fill = paper});
    resetBox->addImage(icon, {.at = at(-0.25, -0.15), .size = Vec2{95.2, 102.4}, .fill = ink});
    const auto total = resetBox->addText("0", {.size = 60}, {.at = at(0.2, -0.15), .fill = ink});
    if (shell.platform.isIos()) total->position.y += 0.15 * total->size.y;

    const double captionSize = shell.languageManager.getLanguage() == "tr" ? 25 : 35;
    resetBox->addText(shell.languageManager.getString(caption), {.size = captionSize}, {.at = at(0, 0.3), .fill = ink})
        ->shrinkToFit(0.9 * panelSize.x);
    return {box, total};
}

/// A reset can't be undone, so it takes a touch that began here. One that strays in goes on to the backdrop.
bool ResetBox::resetPanelTouch(const engine::TouchEvent& touch) {
    // A refused pointer is swallowed here, so that it doesn't go on to the backdrop and close the
    // box.
    if (!shell.run.acceptPointer(touch.source)) return true;
    if (touch.phase == engine::TouchPhase::began) resetTouch = touch.id;
    // While no touch is on record, this is true for any id. If touch 7 began here and touch 8 ends
    // here, 8 is passed on; when 7 ends, the progress is reset.
    if (touch.id != resetTouch) return false;
    if (touch.phase == engine::TouchPhase::ended) resetProgress();
    return true;
}

void ResetBox::show(bool isShown) {
    shell.sounds.playButton();
    resetBox->alpha = isShown ? 1 : 0;
    resetTouch.reset();
    // Last, because the focus answers by asking isOpen(), which depends on the alpha set above.
    onToggle();
}

}  // namespace screens
