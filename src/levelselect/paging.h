// Which pages there are, and which page and row a swipe leads to.
#pragma once

#include "engine/maths/vec2.h"
#include "shell/platform.h"

namespace levelselect {

/// Only a phone or tablet whose store takes reviews has one.
bool hasRatePage(const shell::Platform& platform);
int lastPageOf(const shell::Platform& platform);

/// A drag at the moment of its release.
struct Swipe {
    engine::Vec2 dragDelta;  ///< The last few frames' movement.
    engine::Vec2 strip;      ///< Where it left the strip.
};

/// A flick turns one page. A slow drag goes to the page that it left in view.
int pageAfter(const Swipe& swipe, int page, int lastPage);

/// The same for rows, which have no end here.
int rowAfter(const Swipe& swipe, int row);

/// A page's dot brightens as the strip comes near that page.
double dotAlpha(double stripX, int page);

}  // namespace levelselect
