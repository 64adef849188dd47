// The row of dots under the time bar: one for each section, filling as it is played.
#pragma once

#include "play/playContext.h"

namespace play {

class SectionDots {
public:
    explicit SectionDots(const PlayContext& context);

    void showFill(int section, double fill) { sectionDots[section]->scale = engine::square(std::min(fill, 1.0)); }
    /// Follows a change of the window's size.
    void relayout();

private:
    const shell::Shell& shell;
    engine::Owned<engine::Group> group;
    core::Numbered<engine::Ref<engine::Image>> sectionDots;
};

}  // namespace play
