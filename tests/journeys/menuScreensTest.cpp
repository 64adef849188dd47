#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "support/loopbackServer.h"
#include "support/menuVisit.h"

namespace {

using namespace shell::sceneNames;
using core::Edition;
using engine::Vec2;
using support::MenuVisit;
using testing::Contains;
using testing::ElementsAre;

TEST(MenuScreens, EachLeadsBackToLevelSelectByButtonAndByKeyAndLeavesNothingRunning) {
    for (const std::string_view screen : menuScreens) {
        SCOPED_TRACE(screen);
        MenuVisit game(screen, {});
        // Counts what still listens for keys, resizes and frames, 3 s after the return, when
        // passing effects have had time to end.
        const auto listenersAfterReturn = [&] {
            EXPECT_EQ(game.scene(), levelSelect);
            game.host().wait(3s);
            const engine::Events& events = game.engine().events;
            return events.key.listenerCount() + events.resize.listenerCount() +
                   game.engine().clock.frame.listenerCount();
        };
        game.engine().resize({1680, 720});
        // The back button keeps 10 from the visible left edge, wherever the resize has put that
        // edge.
        EXPECT_EQ(game.visible("backButton").at(0)->position.x, game.shell().geometry.getMinVisX() + 10);
        game.clickOn("backButton");
        // The count after the first visit is the baseline. Level select has listeners of its own,
        // so the test does not ask for zero: a screen that left one behind on each visit would
        // make the second count higher.
        const int listeners = listenersAfterReturn();

        game.open();
        game.host().pressKey("back");
        EXPECT_EQ(listenersAfterReturn(), listeners);
    }
}

TEST(Credits, TheHiddenLinksOpenWhereTheStoreAllowsAndTheyAreSet) {
    const std::string maker = "https://example.org/maker";
    const std::string profile = "https://example.org/third";
    using Links = std::vector<std::string>;
    // The same four clicks are made for each store, and only the store differs: google opens both
    // links, gameStick the maker's alone and glenrook neither.
    for (const auto& [store, expected] :
         {std::pair{"google", Links{maker, profile}}, {"gameStick", Links{maker}}, {"glenrook", Links{}}}) {
        playtest::GameSetup setup{.edition = Edition::ring, .device = engine::describeDevice("android")};
        setup.device.store = store;
        // Two of the three profile links are empty. Four clicks that yield at most two addresses
        // show that an empty link opens nothing.
        setup.options.serviceSettings = {.makerLink = maker, .profileLinks = {"", "", profile}};
        MenuVisit game(creditScreen, setup);
        // The clicks go in the order of the expected addresses, as the comparison is of whole
        // lists.
        for (const Vec2 point : {Vec2{480, 200}, {620, 680}, {50, 255}, {50, 455}}) game.host().click(point);
        EXPECT_EQ(game.host().requests.urls, expected) << store;
    }
}

TEST(Credits, ShowsTheVersionHonoursTheVignetteSettingAndLeavesOnSelect) {
    MenuVisit game(creditScreen,
                   {.device = {.appVersion = "2.5", .language = "fr"}, .settings = core::Settings{.vigIsOn = false}});
    // Resizing comes before the vignette check, so a new layout that brought the vignette back
    // against the setting would be caught.
    game.engine().resize({800, 800});
    // The text joins the app version and the language with a colon.
    EXPECT_THAT(game.texts(), Contains("v2.5:fr"));
    EXPECT_FALSE(game.shows(game.shell().platform.vigImage));
    game.host().pressKey("center");
    EXPECT_EQ(game.scene(), levelSelect);
}

// Serves a list of games and two pictures from a loopback server. GoogleTest builds the fixture
// anew for each test, so the request log starts empty every time.
class MoreGames : public testing::Test {
protected:
    // The first number of an entry is the one in its picture's path, ad_1_512.png or ad_2_512.png,
    // and the last field is the link that a click opens.
    static constexpr auto twoGames = R"([[1, 0, "https://example.org/one"], [2, 0, "https://example.org/two"]])";

    // Returns the picture's raw bytes as a string, which a test can cut short to get one that does
    // not decode.
    static std::string realPicture() {
        std::ostringstream bytes;
        bytes << std::ifstream(ASSET_DIR "/images/likeMask.png").rdbuf();
        return bytes.str();
    }

    /// Opens the screen and lets the server answer, with no game time passing.
    std::unique_ptr<MenuVisit> visit(const std::string& list, const std::string& first, const std::string& second,
                                     support::Delivery delivery = support::Delivery::whole) {
        // The routes must stand before the visit is made, because the screen asks for the list as
        // it opens.
        server.route("/tumbaloo/advertsNew.php", {.body = list, .delivery = delivery});
        server.route("/tumbaloo/ad_1_512.png", {.body = first});
        server.route("/tumbaloo/ad_2_512.png", {.body = second});
        playtest::GameSetup setup{.edition = Edition::ring};
        setup.options.serviceSettings = {.moreGamesHost = server.url("")};
        auto game = std::make_unique<MenuVisit>(advertsScreen, setup);
        // Waits for the network rather than for the game, so the tests can time the flips from
        // here.
        support::settle(game->engine().network);
        return game;
    }

    support::LoopbackServer server;
};

TEST_F(MoreGames, PicturesWaitForTheFlipsAndThenOpenTheirLinks) {
    const auto game = visit(twoGames, realPicture(), realPicture());
    EXPECT_EQ(server.requests().at(0), "/tumbaloo/advertsNew.php?platform=Linux");
    // At 0.5 s both characters still stand before the pictures; at 1.2 s both are gone.
    game->host().wait(500ms);
    EXPECT_EQ(game->visible("character").size(), 2);
    game->host().wait(700ms);
    EXPECT_FALSE(game->shows("character"));

    // The pictures may come in either order, so the addresses are compared without regard to it.
    for (const auto& picture : game->visible("listedGame")) game->host().click(picture->contentBounds().centre());
    EXPECT_THAT(game->host().requests.urls,
                testing::UnorderedElementsAre("https://example.org/one", "https://example.org/two"));
}

TEST_F(MoreGames, APictureThatDoesNotDecodeNeverShowsButTheOtherKeepsTheScreenOpen) {
    // The first 200 bytes arrive as a complete reply, so the failure lies in decoding and not in
    // the transfer.
    const auto game = visit(twoGames, realPicture().substr(0, 200), realPicture());
    // This is longer than the 6 s or so after which a screen with too few games leaves, as the
    // next test shows, so one good picture is enough to stay.
    game->host().wait(8s);
    EXPECT_EQ(game->scene(), advertsScreen);
    EXPECT_EQ(game->visible("character").size(), 1);
    game->clickOn("listedGame");
    EXPECT_THAT(game->host().requests.urls, ElementsAre("https://example.org/two"));
}

TEST_F(MoreGames, WithFewerThanTwoGamesTheCharactersFadeAndTheScreenLeaves) {
    // The entry [2] has no link and does not count, which leaves one game.
    const auto game = visit(R"([[1, 0, "https://example.org/one"], [2]])", realPicture(), realPicture());
    game->host().wait(4500ms);
    EXPECT_NEAR(game->visible("character").at(0)->alpha, 0.25, 0.03);
    // The screen is still there at 4.5 + 1.4 = 5.9 s and has left by 6.1 s.
    game->host().wait(1400ms);
    EXPECT_EQ(game->scene(), advertsScreen);
    game->host().wait(200ms);
    EXPECT_EQ(game->scene(), levelSelect);
    // The list was the one request: with too few games no picture is fetched.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(MoreGames, AListPastItsBoundIsGivenUpAsSoonAsItPassesIt) {
    // Held to the network's bound of 16 MB alone, a list that the server never finished was waited for until the
    // request's time ran out.
    const auto start = std::chrono::steady_clock::now();
    // The list itself is valid and the padding is blank, so its length is the sole reason to
    // refuse it. It passes the bound by the length of twoGames.
    const auto game = visit(twoGames + std::string(services::longestServerList, ' '), realPicture(), realPicture(),
                            support::Delivery::held);
    // Measured on the real clock, because waiting for the network takes real time and no game
    // time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(server.requests().size(), 1);
}

// Accepts every login at once. The signal is sent from inside logIn, so the screen hears of the
// change before the call returns, and the count has already gone up by then.
struct WillingNetwork : services::SocialNetwork {
    void logIn(const std::string&) override {
        ++logIns;
        loginChanged.emit(true);
    }
    void logOut() override { loginChanged.emit(false); }
    // Declines, so pressing like has to fall back on the page's web link.
    bool openInApp(const std::string&) override { return false; }

    int logIns = 0;
};

TEST(ScoreScreen, LogsInAndOutOnlyWhileOnline) {
    // Held in an optional so that the test can take the server away half-way through and put the
    // running game offline.
    std::optional<support::LoopbackServer> internet(std::in_place);
    playtest::GameSetup setup;
    const auto network = std::make_shared<WillingNetwork>();
    setup.options.providers.socialNetwork = network;
    setup.options.serviceSettings = {.probeAddress = support::LoopbackServer::host,
                                     .probePort = internet->port(),
                                     .socialAppId = "app",
                                     .socialPageWebLink = "https://example.org/page"};
    MenuVisit game(scoreScreen, setup);
    // Settles after each click, since the probe has to be answered before the outcome of a login
    // can be checked.
    const auto press = [&](const char* button) {
        game.clickOn(button);
        support::settle(game.engine().network);
    };

    press("login");
    press("like");
    EXPECT_THAT(game.host().requests.urls, ElementsAre("https://example.org/page"));
    // Coming back logged in logs in afresh.
    game.clickOn("backButton");
    game.open();
    support::settle(game.engine().network);
    // One login came from the button and one from opening the screen again.
    EXPECT_EQ(network->logIns, 2);
    press("logout");
    EXPECT_FALSE(game.shows("like"));

    // The probe now finds nobody at its port, so even a network that accepts everyone must not be
    // logged in to.
    internet.reset();
    press("login");
    EXPECT_FALSE(game.shell().data.settings.isLoggedIn);
    game.clickOn("backButton");
    EXPECT_TRUE(game.returnsToLevelSelect());
}

TEST(ScoreScreen, ALongListScrollsToItsLoginButtonWhichAdmitsThatThereIsNoNetwork) {
    MenuVisit game(scoreScreen, {});
    // The friends are added while the screen is already open; leaving and opening it again builds
    // the list from the full table.
    for (int id = 1; id <= 20; ++id) game.shell().run.friendsTable.push_back({id, "Friend"});
    game.clickOn("backButton");
    game.open();
    EXPECT_FALSE(game.shows("login"));

    // Drags the list up by 400 and leaves 2 s for it to come to rest, with the login button's
    // centre at 714 - 75 = 639.
    game.host().drag({512, 650}, {512, 250}, 6);
    game.host().wait(2s);
    EXPECT_NEAR(game.centreOf("login").y, 714 - 75, 1e-6);

    const std::string refusal = "Logging in is not available on this device.";
    // A short drag that begins 21 below the button's centre must not count as a press on it, so
    // the refusal may not show until the click.
    game.host().drag({512, 660}, {512, 620}, 6);
    EXPECT_THAT(game.texts(), testing::Not(Contains(refusal)));
    game.clickOn("login");
    EXPECT_THAT(game.texts(), Contains(refusal));
    EXPECT_FALSE(game.shell().data.settings.isLoggedIn);
}

}  // namespace
