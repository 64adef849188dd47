/*
 * Flips through characters at a fixed interval, then replaces them with a downloaded picture that
 * opens a link when released. fetch starts the download, whose completion only stores the picture
 * and its link. advance checks for them on each frame and swaps the picture in once enough flips
 * have passed and it has decoded. After that the panel no longer changes, because advance returns
 * at once.
 */
#include "screens/moreGames/gamePanel.h"

#include "engine/render/outsidePicture.h"
#include "screens/controls.h"

namespace screens {

void addPanelFrame(engine::Group& parent, engine::Vec2 centre, core::Edition edition) {
    const engine::Colour fill = edition == core::Edition::spinner ? engine::black.withAlpha(0.9)
                                                                  : engine::white.withAlpha(180 * core::colour255);
    const auto frame =
        parent.addRoundedRect(50, {.at = centre, .size = engine::square(shell::contentWidth / 2.2), .fill = fill});
    frame->strokeWidth = 10;
}

GamePanel::GamePanel(engine::Group& parent, shell::Shell& shell, const Place& place)
    : shell(shell),
      flipInterval(place.flipInterval),
      file(shell.engine.device.folders.temporary / place.fileName),
      characters(shell.loadSheet("ImagesLS")),
      group(parent.addGroup(place.centre)),
      flipsToGo(shell.random.wholeRandom(6, 10)) {}

void GamePanel::fetch(const std::string& pictureUrl, const std::string& link) {
    // Measured as it is checked, on another thread, so that showing it reads nothing on this one.
    const auto measured = std::make_shared<std::optional<engine::PixelSize>>();
    // The size is shared by two callbacks that outlive this call: the check writes it, and the
    // completion reads it after a success.
    const auto check = [measured](const std::filesystem::path& candidate, const std::stop_token& stop) {
        *measured = engine::measureWholeOutsidePicture(candidate, stop);
        return measured->has_value();
    };
    download = shell.engine.network.download(pictureUrl, file, check, [this, link, measured](bool succeeded) {
        if (!succeeded) return;
        arrived = shell.engine.display.outsidePicture(file, pictureSize, *measured);
        arrivedLink = link;
    });
}

void GamePanel::advance(engine::Millis elapsed, double characterAlpha) {
    if (shown) return;
    // The picture was decoded on another thread as it arrived. One that changed since then never shows.
    if (arrived && flipsToGo <= 0 && arrived->texture->hasDecoded() == true) {
        showPicture();
        return;
    }
    flipClock += elapsed;
    if (flipClock <= flipInterval) return;
    // Taking off one interval, rather than starting from zero, keeps the remainder. At 90 ms, a
    // clock of 100 leaves 10 towards the next flip. A long frame still makes only one flip, and
    // the rest follow on later frames.
    flipClock -= flipInterval;
    flip(characterAlpha);
}

void GamePanel::flip(double alpha) {
    constexpr int characterCount = 10;
    // Drawing again until the number differs makes sure that every flip changes the character.
    const int previous = character;
    while (character == previous) character = shell.random.wholeRandom(characterCount);
    // This goes below zero while the picture is late, so advance tests for zero or less.
    --flipsToGo;

    const engine::Colour ink =
        shell.platform.isSpinnerEdition() ? engine::white.withAlpha(0.9) : core::rgb255(75, 75, 75);
    // The group holds one character at a time, so the last one goes before the next is added.
    group->removeChildren();
    group->addImage(characters.frame("char_" + std::to_string(character)), {.fill = ink, .alpha = alpha})->name =
        "character";
}

void GamePanel::showPicture() {
    // From here isShown is true for good, which also stops the countdown of the screen that owns
    // the panel.
    shown = true;
    group->removeChildren();
    const auto picture = group->addSnapshot(pictureSize);
    picture->name = "listedGame";
    picture->mask = shell.engine.display.picture("images/likeMask.png");
    picture->addImage(*arrived, {.size = pictureSize});
    whenReleased(*picture, shell.run, [this] { shell.engine.device.openUrl(arrivedLink.value_or("")); });
}

}  // namespace screens
