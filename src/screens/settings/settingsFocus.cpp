/*
 * Moves a focus among the settings controls in answer to keys and sticks, and works the control
 * that it is on. Key presses act at once, while axis events are only recorded and become moves in
 * settingsFrame(). Both lead to move(), which gets the next target from nextFocus() and makes the
 * choice when the focus lands on a picture that isn't chosen. Touches can change the same
 * settings, so move() asks for their state each time.
 */
#include "screens/settings/settingsFocus.h"

#include "shell/keys.h"

namespace screens {
namespace {

std::optional<Direction> directionOf(const engine::KeyEvent& key, const shell::Platform& platform) {
    struct Binding {
        std::string_view arrow;
        std::string_view digit;
        std::string_view numPad;
        Direction direction;
    };
    constexpr std::array bindings{
        Binding{"up", "8", "numPad8", Direction::up}, Binding{"down", "2", "numPad2", Direction::down},
        Binding{"left", "4", "numPad4", Direction::left}, Binding{"right", "6", "numPad6", Direction::right}};
    for (const Binding& binding : bindings) {
        // Android TV reports its direction pad as axes too, and one press must not move twice.
        const bool isArrow = key.name == binding.arrow && !platform.isAndroidTV;
        const bool isDigit = platform.isSimulator && shell::isAnyOf(key, {binding.digit, binding.numPad});
        if (isArrow || isDigit) return binding.direction;
    }
    return std::nullopt;
}

}  // namespace

SettingsFocus::SettingsFocus(engine::Group& parent, shell::Shell& shell, FocusTargets targets, engine::Action goBack)
    : shell(shell),
      focusTargets(targets),
      goBack(std::move(goBack)),
      frameClock(shell.engine.clock),
      focusHand(parent, shell, [this] { return focusPoint(); }),
      whileAlive(shell.engine.clock) {
    // whileAlive is the last member, so it is destroyed before the state that these handlers use.
    whileAlive.on(shell.engine.events.key, [this](const engine::KeyEvent& key) { settingsKeys(key); });
    whileAlive.on(shell.engine.events.axis, [this](const engine::AxisEvent& axis) { settingsAxis(axis); });
    whileAlive.everyFrame([this] { settingsFrame(); });
    // The box is built apart from the focus, so it may be open already.
    if (focusTargets.resetBox.isOpen()) followResetBox();
}

void SettingsFocus::followResetBox() {
    // The focus has no other way into or out of the box, as nextFocus() joins keep and reset only
    // to each other.
    focus = focusTargets.resetBox.isOpen() ? FocusTarget::keep : FocusTarget::deleteButton;
}

void SettingsFocus::settingsKeys(const engine::KeyEvent& key) {
    if (key.phase != engine::KeyPhase::down) return;
    if (shell::isSelectKey(key) || shell::isAnyOf(key, {"5", "numPad5"})) {
        shell.run.isInControllerMode = true;
        if (selectPause.isActive()) return;
        // The task does nothing; its being active is what blocks another select for 250 ms. A
        // blocked press still turns controller mode on.
        selectPause = whileAlive.after(250ms, [] {});
        select();
    } else if (const auto direction = directionOf(key, shell.platform)) {
        shell.run.isInControllerMode = true;
        move(*direction);
    }
}

void SettingsFocus::settingsAxis(const engine::AxisEvent& axis) {
    if (axis.device != engine::AxisDevice::touchpad) shell.run.isInControllerMode = true;
    stick.record(axis);
}

void SettingsFocus::settingsFrame() {
    // Sideways wins, so that a stick pushed along the slider at a slant doesn't slip off it.
    const auto vertical = stick.vertical(frameClock.tick());
    if (const auto sideways = stick.sideways()) {
        move(*sideways);
    } else if (vertical) {
        move(*vertical);
    }
}

void SettingsFocus::move(Direction direction) {
    constexpr double knobStep = 3;
    if (focus == FocusTarget::slider && (direction == Direction::left || direction == Direction::right)) {
        focusTargets.slider.nudge(direction == Direction::left ? -knobStep : knobStep);
        return;
    }

    Choices choices{.rightHanded = focusTargets.handedness.isOn(), .notes = focusTargets.notes.isOn()};
    // Without a value here, focusUp() never reaches the extra pair, so focusedPicture() never
    // hands out a null pair.
    if (focusTargets.extra) choices.extra = focusTargets.extra->isOn();
    const FocusTarget next = nextFocus(focus, direction, choices);
    // exchange() gives back the old focus, so a move that leads nowhere ends here. A stick held
    // sideways on a pair comes this way on every frame after the first.
    if (std::exchange(focus, next) == next) return;

    const auto picture = focusedPicture();
    // From rightOn, left lands on rightOff while the pair is still on, so choose(false) runs. Up
    // and down enter a pair on its chosen picture, so nothing is played or saved.
    if (picture && picture->pair->isOn() != picture->isOn) picture->pair->choose(picture->isOn);
}

void SettingsFocus::select() {
    if (const auto picture = focusedPicture()) {
        // Stepping to the other picture chooses it, so select flips the setting.
        move(picture->isOn ? Direction::left : Direction::right);
    } else if (focus == FocusTarget::back) {
        goBack();
    } else if (focus == FocusTarget::deleteButton) {
        focusTargets.resetBox.openResetBox();
    } else if (focus == FocusTarget::keep) {
        focusTargets.resetBox.closeResetBox();
    } else if (focus == FocusTarget::reset) {
        focusTargets.resetBox.resetProgress();
    }
}

std::optional<SettingsFocus::Picture> SettingsFocus::focusedPicture() const {
    using enum FocusTarget;
    if (focus == extraOff || focus == extraOn) return Picture{focusTargets.extra, focus == extraOn};
    if (focus == rightOff || focus == rightOn) return Picture{&focusTargets.handedness, focus == rightOn};
    if (focus == notesOff || focus == notesOn) return Picture{&focusTargets.notes, focus == notesOn};
    return std::nullopt;
}

engine::Vec2 SettingsFocus::focusPoint() const {
    constexpr engine::Vec2 belowCaption{0, 75};
    using enum FocusTarget;
    if (const auto picture = focusedPicture()) return picture->pair->placeOf(picture->isOn);
    if (focus == slider) return focusTargets.slider.knobPlace();
    if (focus == deleteButton) return focusTargets.resetBox.buttonPlace();
    if (focus == keep) return ResetBox::keepPlace + belowCaption;
    if (focus == reset) return ResetBox::resetPlace + belowCaption;
    return focusTargets.backButton.focusPoint();
}

}  // namespace screens
