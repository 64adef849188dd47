// One setting as two pictures, Off on the left and On on the right, with a caption beneath.
#pragma once

#include "shell/shell.h"

namespace screens {

enum class Option { handedness, sparks, notes, vignette, vibration };

/// The option in the grid's fourth cell, which depends on the edition and the device.
std::optional<Option> extraOption(const shell::Shell& shell);

class OptionPair {
public:
    /// `onChange` runs after the setting has changed.
    OptionPair(engine::Group& parent, shell::Shell& shell, Option option, engine::Vec2 centre,
               engine::Action onChange = {});
    OptionPair(const OptionPair&) = delete;
    OptionPair& operator=(const OptionPair&) = delete;

    /// For handedness, On is right-handed.
    [[nodiscard]] bool isOn() const;
    /// Makes the choice, with the button sound, and saves it.
    void choose(bool on);

    [[nodiscard]] engine::Vec2 placeOf(bool on) const { return (on ? onSide : offSide)->position; }

private:
    engine::Ref<engine::Group> addSide(bool on, const engine::Picture& arrow);
    void store(bool on);
    void showChoice();

    shell::Shell& shell;
    Option option;
    engine::Action onChange;
    engine::Vec2 centre;
    double scale;
    engine::Owned<engine::Group> group;
    engine::Ref<engine::Group> offSide;
    engine::Ref<engine::Group> onSide;
};

}  // namespace screens
