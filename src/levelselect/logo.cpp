/*
 * Animates the logo page in one of two ways, chosen by edition behind the `Logo` interface. The
 * ring logo recomputes the places of its hoops and hands from running phases, while the spinner's
 * draws its picture into a snapshot, whose zoom blur comes from a `LogoPulse`. The pulse is held
 * by reference, so its state outlives any one logo. Both depend on `update` being called each
 * frame.
 */
#include "levelselect/logo.h"

#include <fmt/core.h>

#include "levelselect/lockTag.h"
#include "levelselect/stripLayout.h"
#include "shell/hand.h"

namespace levelselect {
namespace {

using engine::direction;
using engine::Vec2;
using TapListener = engine::PointerListener<engine::TapEvent>;

constexpr const char* whirrelLogoFile = "images/WR_Logo_01_shadow.png";
constexpr const char* ringLogoStem = "images/logo_part";

constexpr Vec2 restPosition{shell::contentCentre.x - worldPitch + 10, 0.45 * shell::contentHeight};

/// Two hands swing two hoops under the name.
class RingLogo : public Logo {
public:
    RingLogo(engine::Group& strip, const shell::Shell& shell, const sheets::ImageSheet& sheet, TapListener onTap)
        : logoGroup(strip.addGroup(restPosition)) {
        const auto image =
            logoGroup->addImage(shell.platform.sizedImage(ringLogoStem), {.size = imageSize, .fill = ink});
        image->name = "logo";
        image->onTap(std::move(onTap));
        if (shell.switches.isusingLanguage) addTitle(shell.engine.device.info.language.value_or(""));

        logoRingL = logoGroup->addImage(sheet.frame("logo_ring_l"), {.size = engine::square(178.5), .fill = ink});
        logoRingR = logoGroup->addImage(sheet.frame("logo_ring_r"), {.size = engine::square(219.5), .fill = ink});
        logoHandL = shell::addHand(*logoGroup, shell.platform, {.scale = engine::mirrored});
        logoHandR = shell::addHand(*logoGroup, shell.platform);
        // The hoops and hands are added without a position, so this gives them one before the
        // first update.
        place();
    }

    void update(engine::Millis /*elapsed*/) override {
        place();
        drift += 0.01;
        // The steps vary with `drift`: the left hoop turns by 0.155 to 0.205 radians a call, the
        // right by about 0.143 to 0.177. One full cycle of the variation takes about 628 calls.
        leftPhase += 0.18 + std::sin(drift) / 40;
        rightPhase += 0.16 + std::cos(drift) / 60;
    }

private:
    static constexpr engine::Colour ink = core::rgb255(75, 75, 75);
    static constexpr Vec2 imageSize{761, 512};

    void addTitle(const std::string& locale) {
        const auto stem = core::translations(locale);
        if (!stem) return;
        const auto title = logoGroup->addImage(fmt::format("images/{}.png", *stem));
        // Halved first, because the next line measures with the reduced height. A title then 100
        // high has its middle at 256 + 80 = 336, which leaves a gap of 30 under the picture.
        title->size = title->size / 2;
        title->position.y = imageSize.y / 2 + title->size.y * 0.8;
    }

    // Works out every place afresh from the phases and the fixed pins, so no error builds up and
    // an extra call does no harm.
    void place() {
        constexpr double handLag = 2.8;  // radians: a hand is nearly opposite the hoop that it swings
        constexpr Vec2 leftPin{-95, 100};
        constexpr Vec2 rightPin{55, 100};
        constexpr Vec2 toHand = shell::handSize / 2;
        using engine::mirrored;
        logoRingL->position = leftPin + direction(leftPhase) * 40;
        logoHandL->position = leftPin + toHand * mirrored + direction(leftPhase - handLag) * 15;
        // Mirroring the direction makes the right hoop circle the opposite way to the left one.
        // Its hand is mirrored too, so that it stays in step with its own hoop.
        logoRingR->position = rightPin + direction(rightPhase) * mirrored * 50;
        logoHandR->position = rightPin + Vec2{0, 10} + toHand + direction(rightPhase - handLag) * mirrored * 20;
    }

    engine::Owned<engine::Group> logoGroup;
    engine::Ref<engine::Image> logoRingL;
    engine::Ref<engine::Image> logoRingR;
    engine::Ref<engine::Image> logoHandL;
    engine::Ref<engine::Image> logoHandR;
    double leftPhase = 0;
    double rightPhase = 0;
    double drift = 0;  ///< Varies the hoops' speeds, so that they fall in and out of step.
};

class WhirrelLogo : public Logo {
public:
    WhirrelLogo(engine::Group& strip, shell::Shell& shell, LogoPulse& pulse, TapListener onTap)
        : strip(strip), run(shell.run), pulse(pulse), onTap(std::move(onTap)), whileAlive(shell.engine.clock) {
        // This can run many times in one logo's life: here, and again on each resume.
        buildWhirrelLogo();
        // A phone may take a snapshot's canvas away while the app is in the background.
        whileAlive.on(shell.engine.events.system, [this](engine::SystemEvent event) {
            if (event == engine::SystemEvent::resume) buildWhirrelLogo();
        });
    }

    void update(engine::Millis elapsed) override {
        snapshot->zoomBlur = pulse.step(elapsed);
        // Repeated each frame because both the tilt and the strip's height can change between
        // frames.
        place();
    }

private:
    void buildWhirrelLogo() {
        constexpr Vec2 imageSize{924, 512};
        // The canvas is 1386 by 768 for a picture of 924 by 512, which leaves a border for the
        // blur to spread into.
        const auto fresh = strip.addSnapshot(imageSize * 1.5);
        const auto image = fresh->addImage(whirrelLogoFile, {.size = imageSize, .fill = interfaceWhite});
        image->name = "logo";
        // Copied rather than moved, since the next rebuild needs the listener again.
        image->onTap(onTap);
        // Must come before `place()`, which positions whatever `snapshot` refers to.
        snapshot = fresh;
        place();
    }

    /// It keeps its height on the screen, so that every row begins with it.
    void place() { snapshot->position = restPosition + run.tilt / 2 - Vec2{0, strip.position.y}; }

    engine::Group& strip;
    const shell::RunState& run;
    LogoPulse& pulse;
    TapListener onTap;
    engine::Owned<engine::Snapshot> snapshot;
    // Declared last and so destroyed first, before the snapshot and the listener that its callback
    // uses.
    engine::Scope whileAlive;
};

}  // namespace

// Gives half a sine wave over 250 ms: nothing at the ends and `peak` at 125 ms, which is 0.7 for
// the first pulse and 1 afterwards. Arming again during a pulse does not restart it, as the flag
// is already set and the time runs on.
double LogoPulse::step(engine::Millis elapsed) {
    constexpr auto length = 250ms;
    if (!canPulseLogo) return 0;
    time += elapsed;
    if (time <= length) return peak * std::max(0.0, std::sin(std::numbers::pi * (time / length)));

    // The first step beyond 250 ms ends the pulse and clears the time, so that the next one starts
    // from zero.
    canPulseLogo = false;
    time = {};
    peak = 1;
    return 0;
}

// Chooses by the same edition test as `makeLogo`, and the two must agree, or the picture held in
// advance would not be the one drawn.
std::vector<engine::Picture> logoPictures(shell::Shell& shell) {
    const bool isSpinner = shell.platform.isSpinnerEdition();
    return {shell.engine.display.picture(isSpinner ? whirrelLogoFile : shell.platform.sizedImage(ringLogoStem))};
}

std::unique_ptr<Logo> makeLogo(engine::Group& strip, shell::Shell& shell, const sheets::ImageSheet& sheet,
                               LogoPulse& pulse, TapListener onTap) {
    if (shell.platform.isSpinnerEdition()) return std::make_unique<WhirrelLogo>(strip, shell, pulse, std::move(onTap));
    return std::make_unique<RingLogo>(strip, shell, sheet, std::move(onTap));
}

}  // namespace levelselect
