// What tells the player where they are: the label of the row and world, and a dot for each page.
#pragma once

#include <vector>

#include "shell/shell.h"

namespace levelselect {

class PageMarks {
public:
    using DotListeners = std::function<engine::PointerListener<engine::TapEvent>(int page)>;

    PageMarks(engine::Group& hud, const shell::Shell& shell, const DotListeners& listenerFor);

    /// Follows a change of page or row.
    void refreshLabel();
    void update(double stripX);
    void relayout();

private:
    [[nodiscard]] std::string labelText() const;

    const shell::Shell& shell;
    engine::Ref<engine::Group> corner;
    engine::Ref<engine::Text> pageLabel;
    std::vector<engine::Owned<engine::Image>> pageDots;  ///< By page, from 0.
};

}  // namespace levelselect
