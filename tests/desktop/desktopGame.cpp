/*
 * Runs the game in a window and lets a test play it through the pointer and keys of a display. The
 * constructor prepares folders and any saved progress, opens the window, starts the app and waits
 * until the display lists the window. From then on the loop turns only inside runUntil, on which
 * the waits, clicks and key presses are built, so nothing moves between calls. Other helpers find
 * visible objects by name, and compare the window's picture with the game's own drawing.
 */
#include "desktop/desktopGame.h"

#include <fmt/core.h>

#include "app/config.h"
#include "engine/device/userEnvironment.h"
#include "levels/gameData.h"

namespace support {
namespace {

/// The window system and the loop each take a turn or two to pass an event on, and a loaded machine takes longer.
constexpr engine::Millis windowPatience = 10s;

engine::SystemInfo deviceFor(const DesktopSetup& setup) {
    engine::SystemInfo info = engine::describeDevice(setup.device);
    info.appName = app::appNameOf(setup.edition);
    info.appVersion = app::appVersion();
    return info;
}

// Progress is saved through the game's own GameData before the host and the app are built, so that
// the app finds it on disk as if an earlier run had left it.
engine::Folders foldersFor(const engine::ScratchFolder& scratch, const DesktopSetup& setup) {
    const engine::Folders folders = scratch.appFolders(engine::findResourceFolder());
    if (setup.progress) {
        const core::Console silent;
        levels::GameData data({.edition = setup.edition}, folders, silent);
        data.progress = *setup.progress;
        data.jsonHandler.save();
    }
    return folders;
}

bool canBeSeen(const engine::Node& node, const engine::Viewport& viewport) {
    constexpr double faintest = 0.01;
    // Both are needed: an object may be opaque but outside the view, or inside it but faded out.
    return node.shownAlpha() > faintest && node.contentBounds().overlaps(viewport.visible());
}

}  // namespace

DesktopGame::DesktopGame(VirtualDisplay& screen, DesktopSetup setup)
    : screen(screen),
      console{.err = core::Console::standard().err},
      host(app::contentSettings(setup.edition), deviceFor(setup), foldersFor(scratch, setup),
           app::titleOf(setup.edition), {1280, 720}) {
    game = std::make_unique<app::App>(host.engine(), console, setup.options);
    engine().send(engine::SystemEvent::start);
    const std::string title = app::titleOf(setup.edition);
    // The loop has to turn while the display is asked, and windowId is filled in by the condition
    // itself. An id of 0 stands for no window yet.
    runUntil([&] { return (windowId = screen.findWindow(title)) != 0; }, windowPatience);
    if (!windowId) throw std::runtime_error("the game's window never showed on the display");
}

DesktopGame::~DesktopGame() {
    // Sent while the app still exists to hear it; the app then goes before the host whose engine
    // it uses.
    engine().send(engine::SystemEvent::exit);
    game.reset();
}

// The condition is asked before the first turn, so nothing runs if it already holds. It is also
// asked once more after the last turn, so a turn that ends past the limit or ends the game can
// still count as success.
bool DesktopGame::runUntil(const std::function<bool()>& isDone, engine::Millis limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!isDone()) {
        if (isOver || std::chrono::steady_clock::now() > giveUp) return false;
        isOver = !host.runOnce();
    }
    return true;
}

void DesktopGame::runFor(engine::Millis time) {
    runUntil([] { return false; }, time);
}

bool DesktopGame::waitForScene(std::string_view name) {
    constexpr engine::Millis sceneChangeLimit = 30s;
    // The name alone is not enough, since a change of scene may still be under way when it already
    // matches.
    return runUntil([&] { return scene() == name && !engine().scenes.isChanging(); }, sceneChangeLimit);
}

engine::Bounds DesktopGame::boundsOf(std::string_view name) {
    auto found = engine().display.stage->findAll(name);
    // Objects of the same name may be hidden or out of view, and one of those must not be taken
    // for the frontmost.
    std::erase_if(found, [this](const auto& node) { return !canBeSeen(*node, engine().display.viewport); });
    if (found.empty()) throw std::runtime_error(fmt::format("nothing named \"{}\" shows in {}", name, scene()));
    return found.back()->contentBounds();
}

bool DesktopGame::shows(std::string_view name) {
    const auto found = engine().display.stage->findAll(name);
    return std::ranges::any_of(found, [this](const auto& node) { return canBeSeen(*node, engine().display.viewport); });
}

void DesktopGame::pointAt(engine::Vec2 point) {
    screen.movePointer(screenPixelOf(point));
}

void DesktopGame::moveMouse(engine::Vec2 point) {
    pointAt(point);
    runFor(engine::frameLength);
}

void DesktopGame::holdButton(bool isDown) {
    screen.holdButton(isDown);
}

void DesktopGame::click(engine::Vec2 point, engine::Millis hold) {
    // The pointer arrives a frame before the button goes down, so that the press is met at the new
    // place. The frame after the release lets the game handle it before the test goes on.
    moveMouse(point);
    screen.holdButton(true);
    runFor(hold);
    screen.holdButton(false);
    runFor(engine::frameLength);
}

void DesktopGame::clickOn(std::string_view name) {
    click(boundsOf(name).centre());
}

void DesktopGame::pressKey(const std::string& name) {
    constexpr engine::Millis keyHold = 80ms;
    screen.holdKey(name, true);
    runFor(keyHold);
    screen.holdKey(name, false);
    runFor(engine::frameLength);
}

PictureDifference differenceBetween(const engine::Bitmap& one, const engine::Bitmap& other, int plainly) {
    // The default share of 1 says that everything differs. Leaving here also keeps the loop below
    // within both pictures.
    if (one.size != other.size) return {};
    std::size_t changed = 0;
    // A pixel takes four values, of which the first three are compared. It counts once however
    // many differ: with a limit of 40, 100 against 140 is the same and 100 against 141 is not. One
    // changed pixel in a picture of 2 by 2 gives 0.25.
    for (std::size_t at = 0; at < one.pixels.size(); at += 4) {
        for (std::size_t channel = at; channel < at + 3; ++channel) {
            if (std::abs(one.pixels[channel] - other.pixels[channel]) > plainly) {
                ++changed;
                break;
            }
        }
    }
    return {static_cast<double>(changed) / static_cast<double>(one.pixels.size() / 4)};
}

PictureDifference DesktopGame::windowDifference() {
    return differenceBetween(host.capture(), windowPicture());
}

PictureDifference DesktopGame::waitForWindowToShowTheGame() {
    // What moves from one frame to the next, such as particles, is no more than this.
    constexpr double sameFrame = 0.01;
    // Starts at a share of 1 and keeps the smallest seen, so a wait that runs out still tells how
    // close the window came.
    PictureDifference nearest;
    runUntil(
        [&] {
            const PictureDifference now = windowDifference();
            if (now.changedShare < nearest.changedShare) nearest = now;
            return now.changedShare < sameFrame;
        },
        windowPatience);
    return nearest;
}

engine::Bitmap DesktopGame::windowPicture() const {
    return screen.picture(windowId);
}

engine::Vec2 DesktopGame::screenPixelOf(engine::Vec2 point) {
    const engine::Viewport& viewport = engine().display.viewport;
    // For example, with the view starting at (-100, 0), 2 pixels to a unit and the window at (50,
    // 50), the point (10, 20) lies at (50 + 110 * 2, 50 + 20 * 2) = (270, 90).
    return screen.originOf(windowId) + (point - viewport.visible().min) * viewport.pixelsPerUnit();
}

}  // namespace support
