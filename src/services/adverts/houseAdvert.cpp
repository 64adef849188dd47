/*
 * Lays out one advert, and runs it from cover to exit. The constructor puts up a cover that
 * swallows touches; reveal() then builds the card and starts the countdown, whose end either fades
 * in the buttons or, where there are none, closes the advert. close() may come at any point, even
 * before reveal(). The layout is made once, for the window's size at the opening, and later
 * resizes only scale the frame.
 */
#include "services/adverts/houseAdvert.h"

#include <algorithm>

#include "levels/palettes.h"

namespace services {
namespace {

using engine::Bounds;
using engine::Vec2;

constexpr double designWidth = 1920;
constexpr double lift = 10;  ///< How far a button's face, or the countdown's number, stands above its shadow.
constexpr auto revealTime = 500ms;

/// White, unless the face is too pale for that, as the spinner edition's own is.
engine::Colour inkOn(engine::Colour face) {
    constexpr double palest = 0.75;
    return core::rgb_to_hsl(face).l > palest ? engine::grey(0.1) : engine::white;
}

Vec2 clamp(Vec2 value, Vec2 least, Vec2 most) {
    return {std::clamp(value.x, least.x, most.x), std::clamp(value.y, least.y, most.y)};
}

}  // namespace

// The record's size is scaled to a screen 1920 wide, or by less if its height wouldn't fit. On a
// 960 by 640 screen, a 1920 by 1080 picture takes min(0.5, 0.59), so it measures 960 by 540, and
// at place 0.5, 0.5 it spans -480 to 480 and -270 to 270.
Bounds houseAdPictureBounds(const HouseAdRecord& record, Vec2 screen) {
    const Vec2 size = record.size * std::min(screen.x / designWidth, screen.y / record.size.y);
    const Vec2 centre = screen * record.place - screen / 2;
    return {centre - size / 2, centre + size / 2};
}

// The callbacks set up here and later hold this object's address, so it must stay where it was
// made.
HouseAdvert::HouseAdvert(shell::Shell& shell, const HouseAdRecord& record, OnClose onClose)
    : shell(shell),
      record(record),
      onClose(std::move(onClose)),
      screen(shell.geometry.screenSize()),
      designScale(screen.x / designWidth),
      length(record.time * 1000),
      frameClock(shell.engine.clock),
      whileAlive(shell.engine.clock) {
    engine::Display& display = shell.engine.display;
    display.pointers.cancelAll();
    overlay = display.stage->addRect({.at = shell::contentCentre, .fill = engine::black, .alpha = 0.5});
    overlay->name = "houseAdOverlay";
    overlay->onTouch([](const engine::TouchEvent&) { return true; });
    overlay->onTap([](const engine::TapEvent&) { return true; });
    fitWindow();
    whileAlive.on(shell.engine.events.resize, [this] { fitWindow(); });
}

void HouseAdvert::reveal(const engine::Picture& picture) {
    // Does nothing once the advert is closed, or when it was already revealed.
    if (!overlay || frame) return;
    frame = shell.engine.display.stage->addGroup(shell::contentCentre);
    // One screen's width to the left, from where it slides to 0.
    advert = frame->addGroup({-screen.x, 0});
    const Bounds bounds = houseAdPictureBounds(record, screen);
    advert->addImage(picture, {.at = bounds.centre(), .size = bounds.size()})->name = "houseAd";
    addButtons(bounds);
    addCountdown(bounds);
    // The frame is new, and the window may have changed size since the cover went up.
    fitWindow();
    shell.engine.display.prepare(frame.ref());

    advert->animate({.time = 500ms, .x = 0, .easing = engine::Easing::outBack});
    counting = whileAlive.everyFrame([this] { countDown(); });
}

void HouseAdvert::close(bool saidYes) {
    // The cover goes at the first close, so a second one ends here and onClose runs only once.
    if (!overlay) return;
    // Or a press that began on the advert would end as a tap on whatever lies beneath.
    shell.engine.display.pointers.cancelAll();
    overlay.reset();
    counting.cancel();
    if (frame) {
        // Divided by the scale because x is in the frame's own units: at a scale of 0.5, a window
        // 960 wide is crossed by moving 1920.
        advert->animate({.time = 300ms,
                         .x = shell.geometry.getScreenWidth() / frame->scale.x,
                         .easing = engine::Easing::inBack,
                         .then = [this] { frame.reset(); }});
    }
    // Called while the card may still be sliding out, so isShowing() can be true at this point.
    onClose(saidYes);
}

/// The buttons are the only way out, so whatever the record says they are on the screen and large enough to hit.
/// A television has nothing to press them with, so there the advert has none, and closes when its time is up.
void HouseAdvert::addButtons(const Bounds& picture) {
    constexpr Vec2 smallest = engine::square(32);
    const Vec2 size = clamp(picture.size() * record.buttonSize, smallest, screen);
    // How far a button's centre may lie from the middle: on a 1920 wide screen, a button 614.4
    // wide gets 652.8 either way.
    const Vec2 reach = (screen - size) / 2;
    const engine::Colour colour = record.buttonColor.value_or(levels::outlineColor(shell.platform.edition));

    // Made even if it stays empty, since offerToClose() looks at its children to choose between
    // buttons and closing by itself.
    buttons = advert->addGroup();
    buttons->alpha = 0;
    if (shell.platform.isTvOrDesktop() && !shell.platform.isWindows32) return;
    for (const HouseAdButton* button : {&record.yes, &record.no}) {
        if (!button->caption) continue;
        const Vec2 at = clamp(picture.min + picture.size() * button->place, -reach, reach);
        addButton(*button->caption, {.at = at, .size = size, .fill = colour}, button == &record.yes);
    }
}

void HouseAdvert::addButton(const std::string& caption, const engine::Look& look, bool isYes) {
    constexpr double cornerRadius = shell::contentHeight / 30;
    buttons->addRoundedRect(cornerRadius, {.at = look.at, .size = look.size, .fill = engine::grey(0, 0.3)});

    const auto face = buttons->addRoundedRect(cornerRadius, look);
    face->name = isYes ? "houseAdYes" : "houseAdNo";
    face->position.y -= lift;
    face->topFill = engine::mix(look.fill, engine::black, 0.5);
    face->onTap([](const engine::TapEvent&) { return true; });
    face->onTouch([this, isYes](const engine::TouchEvent& touch) {
        // Until the buttons have fully faded in, a press is swallowed without effect.
        if (areButtonsLive && touch.phase == engine::TouchPhase::ended) close(isYes);
        return true;
    });
    buttons->addText(caption, {.size = 80 * designScale}, {.at = face->position, .fill = inkOn(look.fill)})
        ->shrinkToFit(0.9 * face->size.x);
}

void HouseAdvert::addCountdown(const Bounds& picture) {
    const double radius = screen.y / 30;
    countdown = advert->addGroup({picture.max.x - radius, picture.min.y + radius});
    // The empty group stays, as offerToClose() still fades it. Without digits, countDown() has
    // nothing to write.
    if (length == 0ms) return;

    constexpr double shadowDrop = 4;
    const engine::TextStyle style{.size = 56 * designScale};
    countdown->addCircle(radius, {.fill = engine::grey(0, 0.5)});
    // The shadow is added first, so that the number is drawn over it.
    digits = {countdown->addText("", style, {.at = {0, shadowDrop}, .fill = engine::grey(0, 0.25)}),
              countdown->addText("", style, {.at = {0, shadowDrop - lift}})};
}

void HouseAdvert::countDown() {
    using std::chrono::seconds;
    elapsed += frameClock.tick();
    // Length rounds up and elapsed down, so 5 seconds show as 5 for the whole first second and as
    // 1 at 4999 ms. A late frame could go below zero, hence the max.
    const seconds left = std::chrono::ceil<seconds>(length) - std::chrono::floor<seconds>(elapsed);
    for (const auto& text : digits) text->setText(std::to_string(std::max(left, 0s).count()));
    if (elapsed >= length) offerToClose();
}

void HouseAdvert::offerToClose() {
    counting.cancel();
    countdown->animate({.time = revealTime, .alpha = 0});
    if (buttons->children().empty()) {
        close();
    } else {
        buttons->animate({.time = revealTime, .alpha = 1, .then = [this] { areButtonsLive = true; }});
    }
}

void HouseAdvert::fitWindow() {
    const Vec2 window = shell.geometry.screenSize();
    if (overlay) overlay->size = engine::square(1.25 * std::max(window.x, window.y));
    // The smaller ratio keeps the proportions: a window halved in width alone halves the whole
    // card.
    if (frame) frame->scale = engine::square(std::min(window.x / screen.x, window.y / screen.y));
}

}  // namespace services
