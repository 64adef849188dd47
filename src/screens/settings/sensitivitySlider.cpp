/*
 * Shows the sensitivity as a knob on a track, with a bobbing marker beyond each end. A drag only
 * moves the knob; its release, like each nudge(), goes through applySensitivity(), which turns the
 * knob's place into a rating, logs it and saves it. moveKnobTo() keeps the knob on the track, and
 * so the rating within its limits. The markers' phases belong to the caller and are changed in
 * place.
 */
#include "screens/settings/sensitivitySlider.h"

#include <algorithm>

#include "core/utils.h"

namespace screens {
namespace {

using engine::Vec2;

constexpr Vec2 trackCentre = shell::contentSize * Vec2{0.5, 0.72};
constexpr Vec2 trackSize = shell::contentSize * Vec2{0.5, 0.03};
constexpr double trackLeft = trackCentre.x - trackSize.x / 2;
constexpr double trackRight = trackLeft + trackSize.x;
constexpr engine::Colour trackColour = core::rgb255(250, 250, 250);

}  // namespace

SensitivitySlider::SensitivitySlider(engine::Group& parent, shell::Shell& shell, services::Analytics& analytics,
                                     MarkerPhases& phases)
    : shell(shell), analytics(analytics), group(parent.addGroup()) {
    constexpr double markerGap = 80;
    addMarker("easyMarker", trackLeft - markerGap, core::rgb255(0, 200, 0), 0.03, phases.easy);
    addMarker("hardMarker", trackRight + markerGap, core::rgb255(200, 0, 0), 0.25, phases.hard);
    group->addRoundedRect(12, {.at = trackCentre, .size = trackSize, .fill = trackColour});

    sliderKnob = group->addImage(shell.platform.sizedImage("images/newUI/slider"),
                                 {.at = trackCentre, .size = engine::square(70)});
    sliderKnob->name = "sliderKnob";
    sliderKnob->onTouch([this](const engine::TouchEvent& touch) { return sliderTouch(touch); });
    const double rating = shell.data.settings.difficultyRating;
    // The inverse of the sum in applySensitivity(): a rating midway between the limits puts the
    // knob at the track's centre. Moving the knob alone neither logs nor saves, so building the
    // slider does neither.
    moveKnobTo(trackLeft + trackSize.x * (rating - core::minDifficulty) / (core::maxDifficulty - core::minDifficulty));

    group->addText(
        shell.languageManager.getString(core::TextKey::settingsSensitivity), {.size = 23},
        {.at = trackCentre + Vec2{0, 2 * trackSize.y}, .fill = levels::mainTextColor(shell.platform.edition)});
}

void SensitivitySlider::nudge(double distance) {
    moveKnobTo(sliderKnob->position.x + distance);
    applySensitivity();
}

void SensitivitySlider::bobMarkers() {
    for (Marker& marker : markers) {
        // The wrap keeps the phase below a full turn. At 0.03 a frame one bob takes about 209
        // frames, at 0.25 about 25.
        marker.phase = std::fmod(marker.phase + marker.radiansPerFrame, 2 * std::numbers::pi);
        place(marker);
    }
}

void SensitivitySlider::addMarker(const char* name, double x, engine::Colour colour, double radiansPerFrame,
                                  double& phase) {
    const Vec2 rest{x, trackCentre.y};
    group->addRoundedRect(5, {.at = rest, .size = Vec2{56, 100}, .fill = trackColour});
    markers.push_back(
        {group->addRoundedRect(1, {.at = rest, .size = Vec2{30, 6}, .fill = colour}), radiansPerFrame, phase});
    // Good only until the next push_back(), which may move the markers.
    Marker& marker = markers.back();
    marker.shape->name = name;
    place(marker);  // where the last visit left it, so that it doesn't jump as it starts
}

void SensitivitySlider::place(const Marker& marker) {
    // The bar is 6 high, so it reaches 38 from the middle, within the plate's 50.
    constexpr double swing = 35;
    marker.shape->position.y = trackCentre.y + swing * std::sin(marker.phase);
}

bool SensitivitySlider::sliderTouch(const engine::TouchEvent& touch) {
    if (touch.phase == engine::TouchPhase::began && shell.run.acceptPointer(touch.source)) {
        dragTouch = touch.id;
        sliderKnob->takeFocus(touch.id);
    } else if (touch.id == dragTouch && touch.isRelease()) {
        // A release is tested for before a move, so its own point is ignored and the knob's last
        // place counts.
        dragTouch.reset();
        applySensitivity();
    } else if (touch.id == dragTouch) {
        moveKnobTo(touch.point.x);
    }
    return true;
}

void SensitivitySlider::moveKnobTo(double x) {
    sliderKnob->position.x = std::clamp(x, trackLeft, trackRight);
}

void SensitivitySlider::applySensitivity() {
    const double along = (sliderKnob->position.x - trackLeft) / trackSize.x;
    const double rating = std::lerp(core::minDifficulty, core::maxDifficulty, along);
    shell.data.settings.difficultyRating = rating;
    // Only the logged value is rounded, to one decimal: 3.46 is logged as 3.5 but stored as it is.
    analytics.logEvent("Set Difficulty", {{"difficulty", core::roundHalfUp(rating * 10) / 10.0}});
    shell.data.jsonHandler.save();
}

}  // namespace screens
