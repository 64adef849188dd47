/*
 * Pushes made-up SDL events through SDL's queue into a DesktopInput and checks what the engine
 * makes of them. The fixture writes touches, keys and axes as text into the one log it inherits,
 * so a single comparison covers both their content and their order. The tests of the user's
 * environment need no engine: they set variables and check the folders, the language and the home
 * that follow.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/bareEngine.h"
#include "engine/device/userEnvironment.h"
#include "engine/host/desktopInput.h"
#include "support/environment.h"
#include "support/virtualGamepad.h"

namespace engine {

using testing::ElementsAre;

class Desktop : public BareEngine {
protected:
    Desktop() {
        display.pointers.isMultitouch = true;
        // Centred on the origin, it reaches 500 units each way and so lies under every point that
        // the tests touch.
        stage.addRect({.size = square(1000)})->onTouch([this](const TouchEvent& touch) {
            // The phase's number picks its letter, so the string has to keep the order of the
            // enumeration.
            log.push_back(fmt::format("{} {} {} at {}", touch.source == PointerSource::mouse ? "mouse" : "finger",
                                      touch.id, "bmec"[static_cast<int>(touch.phase)], touch.point.x));
            return true;
        });
        scope.on(engine.events.key, [this](const KeyEvent& key) { log.push_back(key.name); });
        scope.on(engine.events.axis, [this](const AxisEvent& axis) {
            log.push_back(fmt::format("axis {} {:.1f}", axis.axis, axis.value));
        });
    }

    // The 2 that pump is given scales the mouse but not fingers: a mouse at 10 is logged at 20,
    // while a finger at 0.5 is logged at 100, half of the 200 pixels across.
    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        input.pump(2);
    }

    DesktopInput input{engine};
};

// Ids count presses, not devices: SDL's finger 7 is touch 2 at first and touch 3 when it comes
// down again. The first motion, with no button held, and the right button leave nothing in the
// log.
TEST_F(Desktop, EveryPressIsANewTouchAndHoveringIsNone) {
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 1}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5}});
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 20}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 20}});
    send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25}});
    EXPECT_THAT(log, ElementsAre("mouse 1 b at 20", "finger 2 b at 100", "mouse 1 m at 40", "mouse 1 e at 40",
                                 "finger 2 e at 100", "finger 3 b at 50"));
}

TEST_F(Desktop, KeysWindowAndQuit) {
    for (const SDL_Keycode key : {SDLK_RETURN, SDLK_BACKSPACE, SDLK_ESCAPE, SDLK_LEFT, SDLK_a, SDLK_KP_5}) {
        send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key}}});
    }
    // A repeat from a key held down adds nothing, so the log has six names after seven events.
    send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = 1, .keysym = {.sym = SDLK_RETURN}}});
    EXPECT_THAT(log, ElementsAre("center", "back", "escape", "left", "a", "numPad5"));

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(engine.isSuspended());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(engine.isSuspended());
    send({.type = SDL_QUIT});
    EXPECT_TRUE(input.wasAskedToQuit());
}

// SDL sends its quit event when the last window closes, so with others open the close event has to
// be enough by itself.
TEST_F(Desktop, AClosedWindowEndsTheGameThoughOthersAreOpen) {
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE}});
    EXPECT_TRUE(input.wasAskedToQuit());
}

TEST_F(Desktop, AGamepadComesAndGoesAndItsTriggersAreNoAxes) {
    {
        support::VirtualGamepad gamepad;
        // Lets the input find the new gamepad before anything is pushed on it.
        input.pump();
        gamepad.push(SDL_CONTROLLER_AXIS_RIGHTY, -1);
        // Too small a push to be logged, as the expected list below shows.
        gamepad.push(SDL_CONTROLLER_AXIS_LEFTX, 0.05);
        gamepad.push(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
        input.pump();
        gamepad.hold(SDL_CONTROLLER_BUTTON_START, true);
        input.pump();
        EXPECT_THAT(taken(), ElementsAre("axis 4 -1.0", "buttonStart"));
    }
    // The gamepad went at the end of the block with its axis 4 still at -1. The input has to
    // report 0 for it, or the game would go on seeing a stick held over.
    input.pump();
    EXPECT_THAT(log, testing::Contains("axis 4 0.0"));
}

TEST_F(Desktop, OnlyWebAndStoreLinksOpen) {
    for (const char* url : {"", "file:///etc/passwd", "https://example.org/"}) host.openUrl(url);
    EXPECT_THAT(host.requests.urls, ElementsAre("https://example.org/"));
}

TEST(UserEnvironment, FoldersAndLanguageFollowTheVariables) {
    const ScratchFolder home;
    const support::EnvironmentVariable homeFolder("HOME", home.path());
    // A relative path is passed over, so documents go to .local/share under the home, while the
    // absolute cache path is used as it stands.
    const support::EnvironmentVariable dataFolder("XDG_DATA_HOME", "relative");
    const support::EnvironmentVariable cacheFolder("XDG_CACHE_HOME", home.path() / "cache");
    EXPECT_EQ(userFolders("app", "").documents, home.path() / ".local/share/app");
    EXPECT_EQ(userFolders("app", "").temporary, home.path() / "cache/app");
    EXPECT_NE(userFolders("app", "iphone").documents, userFolders("app", "").documents);

    const support::EnvironmentVariable noPreference("LANGUAGE", "");
    // The encoding is dropped and the underscore becomes a hyphen; the C locale below names no
    // language at all.
    const support::EnvironmentVariable taiwan("LC_ALL", "zh_TW.UTF-8");
    EXPECT_EQ(userLanguage(), "zh-TW");
    const support::EnvironmentVariable plain("LC_ALL", "C.UTF-8");
    EXPECT_EQ(userLanguage(), std::nullopt);
}

TEST(UserEnvironment, HomeIsAWholePathFromTheVariableOrTheAccount) {
    struct Case {
        const char* variable;
        const char* account;
        std::optional<std::filesystem::path> home;
    };
    // The variable wins if it holds an absolute path. Unset, empty or relative, it gives way to
    // the account's folder, which has to be absolute too, or there is no home.
    const std::vector<Case> cases{{"/home/ann", "/home/bob", "/home/ann"},
                                  {nullptr, "/home/bob", "/home/bob"},
                                  {"", "/home/bob", "/home/bob"},
                                  {".", "/home/bob", "/home/bob"},
                                  {nullptr, "", std::nullopt},
                                  {"relative", "also/relative", std::nullopt}};
    for (const Case& each : cases) {
        EXPECT_EQ(homeFolder(each.variable, each.account), each.home)
            << (each.variable ? each.variable : "(unset)") << ", " << each.account;
    }
}

}  // namespace engine
