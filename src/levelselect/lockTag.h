// What lies on a locked level: the lock, the total that opens it and, on some, the offer of an advert.
#pragma once

#include "shell/shell.h"

namespace levelselect {

/// The colour of lettering and icons in the spinner edition.
inline constexpr engine::Colour interfaceWhite = engine::grey(1, 0.9);

struct LockTag {
    int cost = 0;
    engine::Colour colour;  ///< The level's.
    bool hasAdButton = false;
};

/// Returns the group that holds it all.
engine::Ref<engine::Group> addLockTag(engine::Group& parent, shell::Shell& shell, const sheets::ImageSheet& sheet,
                                      const LockTag& tag);

}  // namespace levelselect
