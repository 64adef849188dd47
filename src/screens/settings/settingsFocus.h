// Works the settings screen with keys or a controller, on the devices that have them.
#pragma once

#include "screens/backButton.h"
#include "screens/focusHand.h"
#include "screens/settings/focusRules.h"
#include "screens/settings/optionPair.h"
#include "screens/settings/resetBox.h"
#include "screens/settings/sensitivitySlider.h"

namespace screens {

/// What the focus can reach. All of it must outlive the focus.
struct FocusTargets {
    const BackButton& backButton;
    OptionPair* extra;  ///< Null where the fourth cell is empty.
    OptionPair& handedness;
    OptionPair& notes;
    SensitivitySlider& slider;
    ResetBox& resetBox;
};

class SettingsFocus {
public:
    /// It starts on the back button, whose action is `goBack`.
    SettingsFocus(engine::Group& parent, shell::Shell& shell, FocusTargets targets, engine::Action goBack);

    /// Goes into the reset box when that has opened, and back to its button when it has closed.
    void followResetBox();

private:
    struct Picture {
        OptionPair* pair;
        bool isOn;
    };

    void settingsKeys(const engine::KeyEvent& key);
    void settingsAxis(const engine::AxisEvent& axis);
    void settingsFrame();
    void move(Direction direction);
    void select();
    [[nodiscard]] std::optional<Picture> focusedPicture() const;
    [[nodiscard]] engine::Vec2 focusPoint() const;

    shell::Shell& shell;
    FocusTargets focusTargets;
    engine::Action goBack;
    FocusTarget focus = FocusTarget::back;
    StickRepeat stick;
    engine::FrameClock frameClock;
    engine::Task selectPause;
    FocusHand focusHand;
    engine::Scope whileAlive;
};

}  // namespace screens
