/*
 * Shows a ranked table of friends, with a login or logout button as its last row and a like button
 * for players who are logged in. Whatever the social service changes reaches the screen through
 * its changed signal, which rebuilds the whole list instead of editing rows. Logging in, logging
 * out and the refresh on entry all pass through whenOnline, so they happen only after a connection
 * test succeeds. A logout that was asked for also makes the scene go away on exit.
 */
#include "screens/score/scoreScreen.h"

#include "screens/controls.h"
#include "shell/sceneNames.h"

namespace screens {
namespace {

using engine::square;
using engine::Vec2;

constexpr Vec2 panelSize = square(700);
constexpr double headerY = 100;
// The frame is 660 by 554 with its middle at x = 512. Rows have their origin on that middle, so
// the column at rankX appears at 252.
constexpr engine::Bounds listFrame{{182, 160}, {842, 714}};
constexpr Vec2 buttonSize = square(115.2);
constexpr const char* playerImage = "images/score/player.png";

// The columns, from the middle of the panel.
constexpr double rankX = -260;
constexpr double portraitX = -175;
constexpr double scoreX = 250;

}  // namespace

void ScoreScreen::sceneCreate() {
    addVignette();
    addPanel();
    buildList();
    addLikeButton();
    backButton.emplace(*view, shell);
    whenReleased(*backButton->image, shell.run, [this] { goBack(quickFade()); });
}

void ScoreScreen::sceneEnter() {
    whileShown.on(services.social.changed, [this] {
        buildList();
        likeButton->isVisible = isLoggedIn();
    });
    // For a player who is already logged in, another logIn serves as the refresh.
    if (isLoggedIn() && shell.run.canRefreshScoreScreen) whenOnline([this] { logIn(); });
    services.analytics.logEvent("Entered SCORE screen");
    if (isLoggedIn()) services.analytics.logEvent("Logged into Facebook");
    likeButton->isVisible = isLoggedIn();
}

void ScoreScreen::sceneExit() {
    // The pending test is dropped so that its action doesn't run for a screen the player has left.
    connectionTest = {};
    // The exchange reads the flag and clears it in one step, so one logout removes the scene once.
    if (std::exchange(isGettingScores, false)) shell.engine.scenes.removeScene(shell::sceneNames::scoreScreen);
}

void ScoreScreen::sceneDestroy() {
    // The list owns a window inside the scene's view, so it is given up along with that view.
    list.reset();
    MenuScreen::sceneDestroy();
}

void ScoreScreen::addPanel() {
    constexpr Vec2 centre = shell::contentCentre;
    const engine::Colour paper = levels::screenBackground(shell.platform.edition).withAlpha(0.85);
    view->addRoundedRect(32, {.at = centre, .size = panelSize - square(7), .fill = paper});
    view->addImage("images/score/panel.png", {.at = centre, .size = panelSize, .fill = ink()});
    view->addLine(listFrame.min, {listFrame.max.x, listFrame.min.y}, 3, ink());

    const auto addHeading = [&](const char* image, double x) {
        view->addImage(image, {.at = {centre.x + x, headerY}, .size = square(80), .fill = ink()});
    };
    addHeading("images/score/trophy.png", rankX);
    addHeading(playerImage, 0);
    addHeading("images/score/energy.png", scoreX);
}

void ScoreScreen::buildList() {
    // Emplacing destroys the old list before making the new one, so its rows and buttons go with
    // it and the new list starts scrolled to the top.
    list.emplace(*view, shell.engine.clock, shell.run, listFrame, shell.engine.display.picture("images/mask_list.png"));
    int rank = 0;
    // Ranks follow the order of friendsTable, which has to be sorted already: the first entry is
    // 1, whatever its score.
    for (const shell::Friend& entry : shell.run.friendsTable) addFriendRow(++rank, entry);

    const auto button = list->addRow(150)->addImage(isLoggedIn() ? "images/score/logout.png" : "images/score/login.png",
                                                    {.size = buttonSize, .fill = ink()});
    button->name = isLoggedIn() ? "logout" : "login";
    whenTapped(*button, shell.run, [this] { pressLoginButton(); });
}

void ScoreScreen::addFriendRow(int rank, const shell::Friend& entry) {
    constexpr double height = 75;
    constexpr Vec2 portraitSize = square(56);
    constexpr double halfWidth = listFrame.size().x / 2;

    const auto row = list->addRow(height);
    // The origin is the row's centre, so the line lies 37.5 below it, along the bottom edge of the
    // row.
    row->addLine({-halfWidth, height / 2}, {halfWidth, height / 2}, 2, ink().withAlpha(0.2));
    const auto addCell = [&](const std::string& text, double x, double width) {
        row->addText(text, {.size = 32}, {.at = {x, 0}, .fill = ink()})->shrinkToFit(width);
    };
    addCell(std::to_string(rank), rankX, 100);
    addCell(std::to_string(isLoggedIn() ? entry.score : shell.data.progress.total()), scoreX, 140);
    if (entry.isPlayer()) {
        row->addImage(playerImage, {.size = portraitSize, .fill = engine::grey(0.55)});
    } else {
        addCell(entry.name, 0, 270);
    }

    if (!shell.platform.isIos() && !shell.platform.isAndroid()) return;
    // A portrait is optional. For id 42 the file is friend42.png, and when no picture comes of it
    // the row is simply left without one.
    const auto portrait = shell.engine.device.folders.temporary / ("friend" + std::to_string(entry.id) + ".png");
    // Only its header is read here: one that fails to decode shows nothing.
    if (auto picture = shell.engine.display.outsidePicture(portrait, portraitSize)) {
        row->addImage(std::move(*picture), {.at = {portraitX, 0}, .size = portraitSize});
    }
}

void ScoreScreen::addLikeButton() {
    // Hidden until sceneEnter has looked at the login state. The anchor makes position mean the
    // bottom-right corner, so place keeps that corner 10 units in from the visible right edge and
    // the content's bottom.
    likeButton = view->addImage("images/score/like.png",
                                {.size = buttonSize, .anchor = {1, 1}, .fill = ink(), .isVisible = false});
    likeButton->name = "like";
    whenReleased(*likeButton, shell.run, [this] { services.social.openMakerPage(); });

    const auto place = [this] {
        likeButton->position = Vec2{shell.geometry.getMaxVisX(), shell::contentHeight} - square(10);
    };
    place();
    // The visible right edge can move when the screen is resized, so the button is placed again.
    whileLoaded.on(shell.hooks.currentSceneResize, place);
}

void ScoreScreen::pressLoginButton() {
    if (!services.social.isAvailable()) {
        shell.engine.display.showToast("Logging in is not available on this device.");
        return;
    }
    whenOnline([this] {
        // The login state is read when the test has finished, not when the button was tapped, so
        // the action fits the state at that moment.
        if (!isLoggedIn()) return logIn();
        // Set before the logout, so that an exit it brings about already finds the flag.
        isGettingScores = true;
        services.social.logOut();
    });
}

void ScoreScreen::whenOnline(engine::Action action) {
    // Storing the new request replaces an earlier one, so the screen keeps at most one test. When
    // the test finds no connection, the action is dropped without a message.
    connectionTest = services.checkInternetConnection([action = std::move(action)](bool isOnline) {
        if (isOnline) action();
    });
}

void ScoreScreen::logIn() {
    // The player's own entry gets the local score before the service is asked to log in.
    for (shell::Friend& entry : shell.run.friendsTable) {
        if (entry.isPlayer()) entry.score = shell.data.progress.totalFullBars;
    }
    services.social.logIn();
}

}  // namespace screens
