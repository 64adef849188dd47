// A place for a ring round a spinner. Nothing has been drawn in it so far.
#pragma once

#include "engine/display/group.h"

namespace play {

inline engine::Ref<engine::Group> whirrelRing(engine::Group& parent) {
    return parent.addGroup();
}

}  // namespace play
