// The pointing hand, which shows where to touch and what a key would select.
#pragma once

#include "engine/display/group.h"
#include "shell/platform.h"

namespace shell {

inline constexpr engine::Vec2 handSize{297, 235};
inline constexpr engine::Vec2 focusHandSize{267.3, 211.5};

/// It points to the upper left, unless `look` mirrors it.
inline engine::Ref<engine::Image> addHand(engine::Group& parent, const Platform& platform, engine::Look look = {}) {
    look.size = look.size.value_or(handSize);
    return parent.addImage(platform.sizedImage("images/logo_hand_r"), look);
}

/// The smaller hand that keys and sticks move. It points to the upper right.
inline engine::Ref<engine::Image> addFocusHand(engine::Group& parent, const Platform& platform,
                                               engine::Look look = {}) {
    look.size = focusHandSize;
    look.scale = engine::mirrored;
    return addHand(parent, platform, look);
}

}  // namespace shell
