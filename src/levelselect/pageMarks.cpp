/*
 * Shows the player's place as a label in the top left corner and as a line of dots. The dots
 * follow the strip's actual position on each `update`, so they change during a drag, whereas the
 * label waits for `refreshLabel` after a page or row is chosen. A relayout moves just the corner,
 * as the dots stand at fixed fractions of the content size.
 */
#include "levelselect/pageMarks.h"

#include <fmt/core.h>

#include "levelselect/paging.h"
#include "levelselect/stripLayout.h"

namespace levelselect {

PageMarks::PageMarks(engine::Group& hud, const shell::Shell& shell, const DotListeners& listenerFor)
    : shell(shell), corner(hud.addGroup()) {
    const engine::Colour ink = levels::outlineColor(shell.platform.edition);
    // On a page that is no world the label is still created, but invisible, so that `refreshLabel`
    // can fade it in later.
    const double labelAlpha = isWorldPage(shell.run.pageNumber) ? 1 : 0;
    pageLabel = corner->addText(labelText(), {.size = 36},
                                {.at = {50, 10}, .anchor = engine::anchors::topLeft, .fill = ink, .alpha = labelAlpha});

    const int pages = lastPageOf(shell.platform) + 1;
    for (int page = 0; page < pages; ++page) {
        // With five pages the dots stand at 0.35, 0.43, 0.51, 0.59 and 0.67 of the width.
        // Multiplying by 0.4 first keeps the division out of integers.
        const engine::Vec2 place{0.35 + 0.4 * page / pages, shell.platform.hasTvLayout() ? 0.08 : 0.05};
        const auto& dot = pageDots.emplace_back(hud.addImage(
            "images/dot.png", {.at = shell::contentSize * place, .size = engine::square(32), .fill = ink}));
        dot->name = fmt::format("pageDot{}", page);
        dot->onTap(listenerFor(page));
    }
    relayout();
    update(pageX(shell.run.pageNumber));
}

void PageMarks::refreshLabel() {
    if (isWorldPage(shell.run.pageNumber)) {
        pageLabel->setText(labelText());
        pageLabel->animate({.time = 500ms, .alpha = 1});
    } else {
        // The old text stays while it fades, so the label does not change on its way out.
        pageLabel->animate({.time = 250ms, .alpha = 0});
    }
}

void PageMarks::update(double stripX) {
    for (int page = 0; page < std::ssize(pageDots); ++page) pageDots[page]->alpha = dotAlpha(stripX, page);
    // The time bar has the same corner while it shows a result.
    corner->alpha = 1 - shell.timeBar.timeBarBG->shownAlpha();
}

void PageMarks::relayout() {
    corner->position = shell.geometry.topLeft();
}

std::string PageMarks::labelText() const {
    // Rows count from 0 but are shown from 1: page 3 of the first row reads "1 : 3".
    return fmt::format("{} : {}", shell.run.pageRowNumber + 1, shell.run.pageNumber);
}

}  // namespace levelselect
