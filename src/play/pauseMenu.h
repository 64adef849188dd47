// The pause button, and the overlay that it opens.
#pragma once

#include "play/playContext.h"

namespace play {

class PauseButton {
public:
    PauseButton(const PlayContext& context, engine::Action onPressed);

    /// Follows a change of the window's size.
    void relayout() { group->position.x = geometry.getMaxVisX(); }

private:
    const shell::Geometry& geometry;
    engine::Owned<engine::Group> group;
};

enum class PauseChoice { resume, retry, leave };

/// It stops taking touches when it is destroyed, and fades away by itself.
class PauseOverlay {
public:
    /// `onTouched` may destroy the overlay.
    PauseOverlay(const PlayContext& context, bool hasHand, const std::function<void(PauseChoice)>& onTouched);
    ~PauseOverlay();
    PauseOverlay(const PauseOverlay&) = delete;
    PauseOverlay& operator=(const PauseOverlay&) = delete;

    /// What a select key would choose. No value without a hand.
    [[nodiscard]] std::optional<PauseChoice> handChoice() const;
    /// At retry or at leave.
    void pointHand(PauseChoice choice);
    void showHand(bool isShown);

private:
    engine::Ref<engine::Box> addButton(const PlayContext& context, double x, const std::string& icon,
                                       engine::Vec2 iconSize);

    engine::Ref<engine::Group> group;
    engine::Owned<engine::Image> pauseHand;
    PauseChoice mode = PauseChoice::leave;
    engine::Scope whileOpen;
};

}  // namespace play
