/*
 * Checks the row of menu buttons in level select: which buttons each edition, store and device
 * gets, where they stand, how they behave offline and what a click on them does. RowVisit builds a
 * game from a GameSetup, with scripted providers and, when online, a loopback server for the
 * connection probe, and brings it to the page where the row shows. The tests then compare the row,
 * sorted from right to left, with positions worked out from the visible edges, before and after a
 * resize.
 */
#include <gmock/gmock.h>

#include "playtest/levelSelectSteps.h"
#include "support/loopbackServer.h"
#include "support/scriptedProviders.h"

namespace {

using core::Edition;
using playtest::GameSetup;
using playtest::HeadlessGame;
using Names = std::vector<std::string>;

constexpr double buttonPitch = 1.2 * 115.2;

/// A game in level select on the first world's page, where the row shows, with the popups of a real phone.
struct RowVisit {
    // The scripted providers are set up from the options before the body moves the setup into the
    // game. Members are destroyed in reverse order of declaration, so the game goes first, while
    // the server and the providers still exist.
    explicit RowVisit(GameSetup setup, bool isOnline = true) : scripted(setup.options.providers) {
        if (isOnline) {
            // The server has to be listening before the game is built, because its port goes into
            // the service settings. When offline, the probe settings stay as the caller left them.
            internet.emplace();
            setup.options.serviceSettings = {.probeAddress = support::LoopbackServer::host,
                                             .probePort = internet->port()};
        }
        game.emplace(std::move(setup));
        playtest::reachLevelSelect(*game);
        playtest::flickStrip(*game, {1, 0});
        game->host().wait(2s);
    }

    /// The row's buttons that can be seen, from right to left.
    std::vector<engine::Ref<engine::Image>> row() {
        std::vector<engine::Ref<engine::Image>> buttons;
        // The order of names here does not matter, since the result is sorted. The exit button is
        // left out on purpose of the count: it is tested by itself, and the row's length is used
        // to work out where it goes.
        for (const char* name : {"creditScreen", "settingsScreen", "advertsScreen", "shareButton", "ScoreScreen",
                                 "achievements", "videorecord"}) {
            for (const auto& button : game->visible<engine::Image>(name)) buttons.push_back(button);
        }
        // Sorted by falling x, so the first entry is the button nearest the right edge. The
        // position checks, which subtract one pitch per button, rely on this.
        std::ranges::sort(buttons, std::ranges::greater{}, [](const auto& button) { return button->position.x; });
        return buttons;
    }

    Names rowNames() {
        Names names;
        for (const auto& button : row()) names.push_back(button->name);
        return names;
    }

    support::ScriptedProviders scripted;
    std::optional<support::LoopbackServer> internet;
    std::optional<HeadlessGame> game;
};

// A null store keeps the one that comes with the described device; a name replaces it, as in the
// android device with the amazon store.
GameSetup setupOf(Edition edition, const char* device, const char* store = nullptr, bool hasMoreGames = false) {
    GameSetup setup{.edition = edition, .device = engine::describeDevice(device)};
    if (store) setup.device.store = store;
    setup.options.switches.isUsingGamesWeLike = hasMoreGames;
    return setup;
}

TEST(MenuRow, EachEditionStoreAndDeviceHasItsOwnButtons) {
    struct Case {
        GameSetup setup;
        Names names;
        const char* achievementsPicture;
    };
    // The two menus stand furthest right in every case, so they begin each expected list.
    const Names menus{"creditScreen", "settingsScreen"};
    const auto with = [&menus](Names more) {
        Names names = menus;
        names.insert(names.end(), more.begin(), more.end());
        return names;
    };
    // The switch for more games is not enough to bring the advertsScreen button: the android-tv
    // and amazon cases turn it on and still expect a row without it. In these cases ScoreScreen
    // comes with the ring edition alone.
    const std::vector<Case> cases{
        {setupOf(Edition::ring, "android"), with({"shareButton", "ScoreScreen", "achievements", "videorecord"}),
         "images/button_pgs.png"},
        {setupOf(Edition::spinner, "android"), with({"shareButton", "achievements", "videorecord"}),
         "images/button_pgs.png"},
        {setupOf(Edition::spinner, "iphone", nullptr, true), with({"advertsScreen", "shareButton", "achievements"}),
         "images/button_game_center.png"},
        {setupOf(Edition::ring, "android-tv", nullptr, true),
         with({"shareButton", "ScoreScreen", "achievements", "videorecord"}), "images/button_pgs.png"},
        {setupOf(Edition::spinner, "android", "amazon", true), with({"achievements"}), "images/button_game_circle.png"},
        {setupOf(Edition::ring, "linux"), with({"ScoreScreen", "achievements"}), "images/button_pgs.png"},
        {setupOf(Edition::spinner, "simulator", nullptr, true), with({"advertsScreen", "shareButton", "achievements"}),
         "images/button_game_center.png"},
        {setupOf(Edition::ring, "android", "glenrook"), with({"shareButton", "ScoreScreen", "achievements"}),
         "images/button_pgs.png"},
    };
    for (const auto& [setup, names, achievementsPicture] : cases) {
        const std::string device = fmt::format("{} on {}", setup.device.model, setup.device.store);
        // Takes a copy of the setup, so the case stays whole for the checks below, and every case
        // has its own game and server.
        RowVisit visit(setup);
        HeadlessGame& game = *visit.game;
        EXPECT_EQ(visit.rowNames(), names) << device;
        EXPECT_EQ(game.visible<engine::Image>("achievements").at(0)->picture.name, achievementsPicture) << device;
        EXPECT_EQ(game.shows("exitButton"), setup.device.store == std::string("glenrook")) << device;

        // Right to left from the edge, and on a television smaller and further in.
        const bool isTv = game.shell().platform.hasTvLayout();
        // On a television the pitch is 138.24 * 0.8 = 110.592, and the row starts 55 in from the
        // edge.
        const double pitch = buttonPitch * (isTv ? 0.8 : 1);
        double x = game.shell().geometry.getMaxVisX() - (isTv ? 55 : 0);
        for (const auto& button : visit.row()) {
            // Subtracted before the check because a button's position is its left side: on a phone
            // the first stands 138.24 from the right edge and the second 276.48.
            x -= pitch;
            EXPECT_NEAR(button->position.x, x, 1e-6) << device << " " << button->name;
            EXPECT_NEAR(button->shownAlpha(), 1, 0.01) << device << " " << button->name;
        }
        // The total stands half-way from the left edge to where the row would end on a phone, on a television too.
        const shell::Geometry& geometry = game.shell().geometry;
        // The full pitch is used even on a television. Six buttons, for example, put this end 6 *
        // 138.24 = 829.44 left of the right edge, whatever their real size.
        const double phoneRowEnd = geometry.getMaxVisX() - static_cast<double>(visit.row().size()) * buttonPitch;
        EXPECT_NEAR(game.visible("totalLabel").at(0)->contentBounds().min.x,
                    (phoneRowEnd + geometry.getMinVisX()) / 2 - 10, 1e-6)
            << device;

        // A resize puts every button, however big, by the new right edge and 10 above the bottom.
        game.engine().resize({1680, 720});
        // The new places are read after one frame has run.
        game.host().step();
        // After a resize the row starts at the edge itself, without the television's inset of 55,
        // though the smaller pitch stays.
        x = geometry.getMaxVisX();
        for (const auto& button : visit.row()) {
            x -= pitch;
            EXPECT_NEAR(button->position.x, x, 1e-6) << device << " " << button->name;
            // Dividing by 1.2 turns the pitch back into the button's height: 115.2, or 92.16 on a
            // television.
            EXPECT_NEAR(button->position.y, shell::contentHeight - pitch / 1.2 - 10, 1e-6) << device;
        }
    }
}

TEST(MenuRow, OfflineTheOnlineButtonsAreDimAndDeadWhileTheMenusStillOpen) {
    // With isOnline false no probe server is started, which is what makes the game count as
    // offline.
    RowVisit visit(setupOf(Edition::spinner, "simulator", nullptr, true), false);
    HeadlessGame& game = *visit.game;
    for (const auto& button : visit.row()) {
        const bool isMenu = button->name == "creditScreen" || button->name == "settingsScreen";
        EXPECT_NEAR(button->shownAlpha(), isMenu ? 1 : 0.25, 0.01) << button->name;
    }
    // The second of waiting gives a scene change time to happen, so staying in levelSelect shows
    // that the click did nothing. The menu is clicked afterwards to show that clicks still work.
    game.clickOn("advertsScreen");
    game.host().wait(1s);
    EXPECT_EQ(game.scene(), "levelSelect");
    game.clickOn("creditScreen");
    EXPECT_TRUE(game.waitForScene("creditScreen"));
}

TEST(MenuRow, TheHeartOpensTheMoreGamesScreenAndTheGlenrookExitQuits) {
    RowVisit hearts(setupOf(Edition::spinner, "simulator", nullptr, true));
    hearts.game->clickOn("advertsScreen");
    EXPECT_TRUE(hearts.game->waitForScene("advertsScreen"));

    // In the top-left corner, and after a resize in the row, an entry further left than its last button.
    RowVisit exits(setupOf(Edition::ring, "android", "glenrook"));
    HeadlessGame& game = *exits.game;
    const auto exitButton = game.visible("exitButton").at(0);
    EXPECT_EQ(exitButton->position, game.shell().geometry.topLeft() + engine::square(5));
    game.engine().resize({1680, 720});
    game.host().step();
    // Five buttons end 5 * 138.24 = 691.2 from the right edge. The exit button is 80 wide with the
    // same gap of a fifth, so its left side is 96 further on, at 787.2.
    const double rowEnd = game.shell().geometry.getMaxVisX() - static_cast<double>(exits.row().size()) * buttonPitch;
    EXPECT_NEAR(exitButton->position.x, rowEnd - 1.2 * 80, 1e-6);
    EXPECT_NEAR(exitButton->position.y, shell::contentHeight - 80 - 10, 1e-6);

    // Checked before the click as well, so that the request can be put down to the button.
    EXPECT_FALSE(game.host().requests.exit);
    game.clickOn("exitButton");
    EXPECT_TRUE(game.host().requests.exit);
}

}  // namespace
