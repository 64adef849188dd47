// The spinner skins, by the stems of their pictures.
#pragma once

#include <string_view>

#include "core/numbered.h"
#include "levels/levelPlace.h"

namespace levels {

/// All 32, in the order of the hand-made levels.
core::Numbered<std::string_view> whirrelImages();

/// The same in four groups of eight, one for each column of worlds.
core::Numbered<core::Numbered<std::string_view>> whirrelImageGroups();

/// A level's skin. Each page row shifts its groups along, so that no row looks like the one above.
std::string_view whirrelName(const LevelPlace& place);

}  // namespace levels
