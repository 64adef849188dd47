#include "screens/moreGames/gamePanel.h"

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
    const auto decodes = [](const std::filesystem::path& candidate) {
        return engine::decodePicture(candidate).has_value();
    };
    download = shell.engine.network.download(pictureUrl, file, decodes, [this, link](bool succeeded) {
        if (succeeded) arrivedLink = link;
    });
}

void GamePanel::advance(engine::Millis elapsed, double characterAlpha) {
    if (shown) return;
    if (arrivedLink && flipsToGo <= 0) {
        showPicture();
        return;
    }
    flipClock += elapsed;
    if (flipClock <= flipInterval) return;
    flipClock -= flipInterval;
    flip(characterAlpha);
}

void GamePanel::flip(double alpha) {
    constexpr int characterCount = 10;
    const int previous = character;
    while (character == previous) character = shell.random.wholeRandom(characterCount);
    --flipsToGo;

    const engine::Colour ink =
        shell.platform.isSpinnerEdition() ? engine::white.withAlpha(0.9) : core::rgb255(75, 75, 75);
    group->removeChildren();
    group->addImage(characters.frame("char_" + std::to_string(character)), {.fill = ink, .alpha = alpha})->name =
        "character";
}

void GamePanel::showPicture() {
    constexpr engine::Vec2 size = engine::square(512 * 0.72);
    shown = true;
    group->removeChildren();
    const auto picture = group->addSnapshot(size);
    picture->name = "listedGame";
    picture->mask = shell.engine.display.picture("images/likeMask.png");
    picture->addImage(file, {.size = size});
    whenReleased(*picture, shell.run, [this] { shell.engine.device.openUrl(arrivedLink.value_or("")); });
}

}  // namespace screens
