// The time bar at the top left. It lies outside every scene, so that level select can show on it what a play left.
#pragma once

#include <vector>

#include "core/colour.h"
#include "core/numbered.h"
#include "engine/display/group.h"
#include "shell/geometry.h"
#include "shell/platform.h"

namespace shell {

/// A plain white bar, stretched and tinted wherever one is needed.
inline constexpr const char* barImage = "images/timeBar32.png";
inline constexpr const char* starImage = "images/whirrel/star.png";

/// The scenes set the objects' alpha, tint and x scale. Every bar is anchored at its top-left corner.
class TimeBar {
public:
    static constexpr engine::Vec2 starSize{38.4, 36.45};

    TimeBar(engine::Group& stage, const Platform& platform, const Geometry& geometry, core::RgbColour tint);

    /// Follows a change of the window's size.
    void relayout();

    /// Every bar and track that the edition has, without the stars.
    [[nodiscard]] std::vector<engine::Ref<engine::Image>> bars() const;

    engine::Owned<engine::Group> timeBarGroup;
    engine::Ref<engine::Image> timeBarBG;       ///< The track; in the spinner edition, the first star's.
    engine::Ref<engine::Image> timeBar;         ///< Energy; in the spinner edition, the second star.
    engine::Ref<engine::Image> timeBarOverlay;  ///< The perfect mark; in the spinner edition, the third star.

    // Null or empty in the ring edition.
    engine::Ref<engine::Image> timeBarBG2;
    engine::Ref<engine::Image> timeBarBG3;
    engine::Ref<engine::Image> timerBarOneStar;
    core::Numbered<engine::Ref<engine::Group>> timerBarStars;  ///< Group n holds n stars.

private:
    engine::Ref<engine::Image> addBar(double width, core::RgbColour tint);
    void addStars(int count);
    void placeAt(engine::Vec2 corner);

    const Geometry& geometry;
};

}  // namespace shell
