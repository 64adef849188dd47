// The real game in a real window on a display of the test's own, in real time and in folders of its own. The test
// runs the window's loop itself, one turn at a time, and plays the player through the display's pointer and keys.
#pragma once

#include "app/app.h"
#include "desktop/virtualDisplay.h"
#include "engine/device/scratchFolder.h"
#include "engine/host/desktopHost.h"

namespace support {

struct DesktopSetup {
    core::Edition edition = core::Edition::spinner;
    std::string device = "linux";
    app::AppOptions options;
    std::optional<core::Progress> progress;  ///< What an earlier run saved. Without it, this is a first run.
};

/// How far the window's picture lies from the game's own drawing of the same moment, or from another picture.
struct PictureDifference {
    double changedShare = 1;  ///< Of the pixels, those that differ plainly in any channel.
};

/// A channel `plainly` apart is a different picture, not a rounding of the same one. Pictures of two sizes differ in
/// every pixel.
PictureDifference differenceBetween(const engine::Bitmap& one, const engine::Bitmap& other, int plainly = 40);

class DesktopGame {
public:
    /// Opens the window and sends the start event, but runs no turn of the loop.
    DesktopGame(VirtualDisplay& screen, DesktopSetup setup = {});
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    [[nodiscard]] engine::Engine& engine() { return host.engine(); }
    [[nodiscard]] const engine::DesktopHost& desktopHost() const { return host; }
    [[nodiscard]] shell::Shell& shell() { return game->shell; }
    [[nodiscard]] const std::string& scene() { return engine().scenes.currentName(); }

    /// Runs the loop until `isDone` holds, and returns whether it did within `limit` of real time. False also when
    /// the game has ended.
    bool runUntil(const std::function<bool()>& isDone, engine::Millis limit);
    /// Runs the loop for that long, unless the game ends first.
    void runFor(engine::Millis time);
    /// Until that scene has been entered.
    bool waitForScene(std::string_view name);
    [[nodiscard]] bool hasEnded() const { return isOver; }

    /// The frontmost visible object of that name, in content units. Throws when there is none.
    [[nodiscard]] engine::Bounds boundsOf(std::string_view name);
    [[nodiscard]] bool shows(std::string_view name);

    // Points are in content units, and reach the window through the display as the player's mouse would.
    /// Puts the pointer there, for the next turn of the loop to find.
    void pointAt(engine::Vec2 point);
    /// Puts the pointer there, and runs the loop for a frame.
    void moveMouse(engine::Vec2 point);
    void holdButton(bool isDown);
    /// Moves there, then holds the button down for `hold` while the loop runs.
    void click(engine::Vec2 point, engine::Millis hold = 80ms);
    void clickOn(std::string_view name);
    /// Down, a moment, and up. By the key's X name.
    void pressKey(const std::string& name);

    /// Compares what the window shows with what the game draws now.
    [[nodiscard]] PictureDifference windowDifference();
    /// Runs the loop until the window shows what the game draws, within a few seconds, and says how near it came.
    PictureDifference waitForWindowToShowTheGame();
    [[nodiscard]] engine::Bitmap windowPicture() const;
    [[nodiscard]] unsigned long window() const { return windowId; }

    const engine::ScratchFolder scratch;

private:
    [[nodiscard]] engine::Vec2 screenPixelOf(engine::Vec2 point);

    VirtualDisplay& screen;
    EnvironmentVariable videoDriver{"SDL_VIDEODRIVER", "x11"};
    EnvironmentVariable audioDriver{"SDL_AUDIODRIVER", "dummy"};
    core::Console console;
    engine::DesktopHost host;
    std::unique_ptr<app::App> game;
    unsigned long windowId = 0;
    bool isOver = false;
};

}  // namespace support
