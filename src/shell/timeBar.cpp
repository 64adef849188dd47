/*
 * Lays out one of two time bars. The ring edition stacks a track, an energy bar and an overlay at
 * one corner; the spinner edition sets three segments side by side, one for each star, with groups
 * of stars centred on them. The constructor makes the images, and `placeAt` gives them their
 * positions, then and at each `relayout`.
 */
#include "shell/timeBar.h"

#include "core/progress.h"

namespace shell {
namespace {

constexpr double fullWidth = 346;
constexpr double firstStarWidth = 50;
constexpr double barHeight = 30;
constexpr double segmentGap = 5;
constexpr engine::Vec2 margin{15, 15};
constexpr engine::Vec2 tvMargin{80, 50};

}  // namespace

TimeBar::TimeBar(engine::Group& stage, const Platform& platform, const Geometry& geometry, core::RgbColour tint)
    : timeBarGroup(stage.addGroup()), geometry(geometry) {
    constexpr double trackAlpha = 0.25;
    timeBarGroup->alpha = 0;
    if (platform.isSpinnerEdition()) {
        timeBarBG = addBar(firstStarWidth, engine::white.withAlpha(trackAlpha));
        timeBarBG2 = addBar(fullWidth / 2, timeBarBG->fill);
        timeBarBG3 = addBar(fullWidth / 2, timeBarBG->fill);
        timeBar = addBar(fullWidth / 2, tint);
        timeBarOverlay = addBar(fullWidth / 2, engine::white);
        timerBarOneStar = addBar(firstStarWidth, engine::white);
        timerBarOneStar->alpha = 0;
        for (int count = 1; count <= core::maxStars; ++count) addStars(count);
    } else {
        timeBarBG = addBar(fullWidth, engine::black.withAlpha(trackAlpha));
        timeBar = addBar(fullWidth, tint);
        timeBarOverlay = addBar(fullWidth, engine::white);
    }
    placeAt(engine::Vec2{geometry.getMinVisX(), 0} + (platform.hasTvLayout() ? tvMargin : margin));
}

void TimeBar::relayout() {
    placeAt(engine::Vec2{geometry.getMinVisX(), 0} + margin);
}

std::vector<engine::Ref<engine::Image>> TimeBar::bars() const {
    std::vector all{timeBarBG, timeBarBG2, timeBarBG3, timeBar, timeBarOverlay, timerBarOneStar};
    // The ring edition leaves three of these null, and callers get only bars that exist.
    std::erase(all, nullptr);
    return all;
}

engine::Ref<engine::Image> TimeBar::addBar(double width, core::RgbColour tint) {
    return timeBarGroup->addImage(
        barImage, {.size = engine::Vec2{width, barHeight}, .anchor = engine::anchors::topLeft, .fill = tint});
}

void TimeBar::addStars(int count) {
    const auto& group = timerBarStars.append(timeBarGroup->addGroup());
    for (int star = 1; star <= count; ++star) {
        // Centres the row on the group's origin: of three stars, the first lies at 38.4 * (1 - 0.5
        // - 1.5) = -38.4, the others at 0 and 38.4.
        group->addImage(starImage, {.at = {starSize.x * (star - 0.5 - 0.5 * count), 0}, .size = starSize});
    }
}

void TimeBar::placeAt(engine::Vec2 corner) {
    for (const auto& bar : bars()) bar->position = corner;
    // Having no stars marks the ring edition, whose missing tracks would be null in the loop
    // below.
    if (timerBarStars.empty()) return;

    const core::Numbered tracks{timeBarBG, timeBarBG2, timeBarBG3};
    const core::Numbered segments{timerBarOneStar, timeBar, timeBarOverlay};
    // Widths of 50, 173 and 173 with gaps of 5 put the segments 0, 55 and 233 to the right of the
    // first corner. The first group of stars lies at (25, 15) from it, the middle of its track.
    for (int star = 1; star <= core::maxStars; ++star) {
        tracks[star]->position = segments[star]->position = corner;
        timerBarStars[star]->position = corner + tracks[star]->size / 2;
        corner.x += tracks[star]->size.x + segmentGap;
    }
}

}  // namespace shell
