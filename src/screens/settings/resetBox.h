// The delete button, and the question that it opens: keep the player's total, or go back to zero.
#pragma once

#include "shell/shell.h"

namespace screens {

class ResetBox {
public:
    /// `onToggle` runs whenever the box has opened or closed.
    ResetBox(engine::Group& parent, shell::Shell& shell, engine::Action onToggle);
    ResetBox(const ResetBox&) = delete;
    ResetBox& operator=(const ResetBox&) = delete;

    static constexpr engine::Vec2 keepPlace = shell::contentSize * engine::Vec2{0.25, 0.5};
    static constexpr engine::Vec2 resetPlace = shell::contentSize * engine::Vec2{0.75, 0.5};

    [[nodiscard]] bool isOpen() const { return resetBox->alpha > 0; }
    [[nodiscard]] engine::Vec2 buttonPlace() const { return deleteButton->position; }

    // Each plays the button sound.
    void openResetBox();
    void closeResetBox();
    /// Wipes the progress, has level select built again behind the scenes, and closes the box.
    void resetProgress();

private:
    struct Panel {
        engine::Ref<engine::Box> box;
        engine::Ref<engine::Text> total;
    };

    Panel addPanel(engine::Vec2 centre, const engine::Picture& icon, core::TextKey caption, engine::Colour ink);
    bool resetPanelTouch(const engine::TouchEvent& touch);
    void show(bool isShown);

    shell::Shell& shell;
    engine::Action onToggle;
    engine::Owned<engine::Image> deleteButton;
    engine::Owned<engine::Group> resetBox;
    engine::Ref<engine::Text> keepTotal;
    std::optional<int> resetTouch;  ///< The last touch that began on the reset panel.
};

}  // namespace screens
