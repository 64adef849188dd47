// What the engine must know before the app starts.
#pragma once

#include "core/edition.h"
#include "engine/display/display.h"

namespace app {

engine::ContentSettings contentSettings(core::Edition edition);

/// "Whirrel" or "Tumbaloo".
std::string titleOf(core::Edition edition);
/// "whirrel" or "tumbaloo": the name of the edition's executable.
std::string appNameOf(core::Edition edition);

std::string appVersion();

}  // namespace app
