/*
 * Runs a timed screen whose two panels play while a list of games, and then two pictures, are
 * fetched. Entering makes new panels, sends the list request and starts the frame callback. The
 * list that comes back goes to fetchPictures, which gives each panel a different entry. The frame
 * callback drives both panels and leaves the screen when the time runs out.
 */
#include "screens/moreGames/advertsScreen.h"

#include "screens/controls.h"
#include "screens/moreGames/gameList.h"

namespace screens {
namespace {

constexpr engine::Millis patience = 6000ms;

constexpr core::PerSide<GamePanel::Place> places{
    .left = {shell::contentSize * engine::Vec2{0.25, 0.5}, 90ms, "ads1.png"},
    .right = {shell::contentSize * engine::Vec2{0.75, 0.5}, 110ms, "ads2.png"},
};

}  // namespace

void AdvertsScreen::sceneCreate() {
    addVignette();
    backButton.emplace(*view, shell);
    whenTapped(*backButton->image, shell.run, [this] { goBack(); });
    for (const core::Side side : core::sides) addPanelFrame(*view, places[side].centre, shell.platform.edition);
}

void AdvertsScreen::sceneEnter() {
    for (const core::Side side : core::sides) panels[side].emplace(*view, shell, places[side]);
    remaining = patience;
    services.analytics.logEvent("Entered ADVERTS screen");
    requestList();
    whileShown.everyFrame([this, clock = engine::FrameClock(shell.engine.clock)]() mutable { advance(clock.tick()); });
}

void AdvertsScreen::sceneExit() {
    // The request goes before the panels, because its result calls fetch on them and they have no
    // value once reset.
    listRequest = {};
    for (const core::Side side : core::sides) panels[side].reset();
}

void AdvertsScreen::requestList() {
    const std::string& host = services.settings.moreGamesHost;
    if (host.empty()) return;
    const std::string path = gameListPath(shell.platform.edition, shell.engine.device.info.platformName());
    // Platform and settings are captured by value, so the reading thread works on its own copies.
    // Only the action it returns uses the screen.
    const auto read = [this, platform = shell.platform, settings = services.settings](const std::string& body,
                                                                                      const std::stop_token&) {
        return [this, games = readGameList(body, platform, settings)]() mutable { fetchPictures(std::move(games)); };
    };
    listRequest = shell.engine.network.fetchAndRead(host + path, read, {}, services::longestServerList);
}

void AdvertsScreen::fetchPictures(core::Numbered<ListedGame> games) {
    // With fewer than two games neither panel gets a picture, and the screen runs out its time.
    if (shell.random.shuffle(games).size() < 2) return;
    for (const core::Side side : core::sides) {
        const ListedGame& game = games[core::number(side)];
        panels[side]->fetch(services.settings.moreGamesHost + gamePicturePath(game, shell.platform.adImageSize),
                            game.link);
    }
}

void AdvertsScreen::advance(engine::Millis elapsed) {
    // One shown picture is enough to stop the countdown. Until then the time left also sets the
    // alpha of new characters: 3000 ms of 6000 gives 0.5.
    if (!panels.left->isShown() && !panels.right->isShown()) remaining -= elapsed;
    if (remaining <= 0ms) {
        shell.returnToLevelSelect(usualFade);
        return;
    }
    for (const core::Side side : core::sides) panels[side]->advance(elapsed, remaining / patience);
}

}  // namespace screens
