/*
 * Builds a setting's two pictures and turns a touch on either into a saved choice. appearanceOf()
 * picks the pictures and caption, addSide() builds each half, and a release on a picture calls
 * choose(). No copy of the choice is held here: store() passes it to the game's data, and isOn()
 * reads it back for showChoice(). A new option therefore needs a case in appearanceOf(), isOn()
 * and store() alike.
 */
#include "screens/settings/optionPair.h"

#include <algorithm>

#include "screens/controls.h"

namespace screens {
namespace {

using engine::Vec2;

// The sizes hold on a screen of the design's width, and are scaled to the real one.
constexpr double designWidth = 1578;
constexpr double largestScale = 1.05;  ///< Any larger, and a caption would run into the row below.
constexpr Vec2 pictureSize{256, 128};
constexpr double pictureOffset = 0.2 * shell::contentWidth;
constexpr Vec2 arrowSize{49, 54};
constexpr double arrowOffset = 30;

struct Appearance {
    std::string name;  ///< Its pictures are named this, followed by "Off" and "On".
    std::string offPicture;
    std::string onPicture;
    std::string caption;
};

Appearance appearanceOf(Option option, const shell::Shell& shell) {
    const bool isTv = shell.platform.isTvOrDesktop();
    const auto picture = [&](const std::string& stem) {
        return shell.platform.sizedImage("images/newUI/settings_" + stem + (isTv ? "_tv" : ""));
    };
    const auto text = [&](core::TextKey key) { return shell.languageManager.getString(key); };

    using enum core::TextKey;
    switch (option) {
        // Both sides share one picture, which addSide() mirrors for On.
        case Option::handedness: return {"right", picture("rhand_off"), picture("rhand_off"), text(settingsHanded)};
        case Option::sparks:
            return {"sparks", "images/settings_sparks_off.png", "images/settings_sparks_on.png", text(settingsSparks)};
        case Option::notes: return {"notes", picture("notes_off"), picture("notes_on"), text(settingsNotes)};
        case Option::vignette: return {"vignette", picture("vig_off"), picture("vig_on"), "SHOW VIGNETTE"};
        case Option::vibration: break;
    }
    return {"vibrate", picture("vig_off"), isTv ? picture("vig_on") : "images/newUI/vibration_on.png",
            text(settingsVibration)};
}

}  // namespace

std::optional<Option> extraOption(const shell::Shell& shell) {
    // This switch comes first, so turning it off removes vibration as well as the vignette.
    if (!shell.switches.isUsingVig) return std::nullopt;
    if (!shell.platform.isSpinnerEdition()) return Option::vignette;
    if (shell.platform.isTvOrDesktop() || shell.vibrateManager.hasVibrator()) return Option::vibration;
    return std::nullopt;
}

// The scale follows the screen's width up to its limit: 789 units wide gives 0.5, and 2000 would
// give 1.27 but is held to 1.05. The touch handlers capture `this`, so a pair must stay where it
// was built.
OptionPair::OptionPair(engine::Group& parent, shell::Shell& shell, Option option, Vec2 centre, engine::Action onChange)
    : shell(shell),
      option(option),
      onChange(std::move(onChange)),
      centre(centre),
      scale(std::min(shell.geometry.getScreenWidth() / designWidth, largestScale)),
      group(parent.addGroup()) {
    const engine::Picture arrow = shell.loadSheet("ImagesLS").frame("arrow");
    offSide = addSide(false, arrow);
    onSide = addSide(true, arrow);
    // Needs both sides in place, since it sets the alpha of each.
    showChoice();

    const auto caption = group->addText(
        appearanceOf(option, shell).caption, {.size = 23},
        {.at = centre + Vec2{0, 0.75 * pictureSize.y * scale}, .fill = levels::mainTextColor(shell.platform.edition)});
    // The pictures' centres lie pictureOffset either side of the middle, so this is the span from
    // the outer edge of one to the outer edge of the other.
    caption->shrinkToFit((2 * pictureOffset + pictureSize.x) * scale);
}

bool OptionPair::isOn() const {
    const core::Settings& settings = shell.data.settings;
    switch (option) {
        case Option::handedness: return settings.rightHanded;
        case Option::sparks: return settings.canShowSparks;
        case Option::notes: return settings.canDisplayNotes;
        case Option::vignette: return settings.vigIsOn;
        case Option::vibration: break;
    }
    return shell.data.progress.canVibrate;
}

void OptionPair::choose(bool on) {
    shell.sounds.playButton();
    // Stored before showChoice(), which reads the setting back through isOn(). The callback comes
    // last, so that it finds the new value in place.
    store(on);
    shell.data.jsonHandler.save();
    showChoice();
    if (onChange) onChange();
}

engine::Ref<engine::Group> OptionPair::addSide(bool on, const engine::Picture& arrow) {
    const Appearance appearance = appearanceOf(option, shell);
    const double outward = on ? scale : -scale;
    const Vec2 facing = on ? engine::mirrored : Vec2{1, 1};

    auto side = group->addGroup(centre + Vec2{pictureOffset * outward, 0});
    const auto picture =
        side->addImage(on ? appearance.onPicture : appearance.offPicture, {.size = pictureSize * scale});
    picture->name = appearance.name + (on ? "On" : "Off");
    if (option == Option::handedness) picture->scale = facing;
    whenReleased(*picture, shell.run, [this, on] { choose(on); });

    // The offset is relative to the side's own group, which is already pictureOffset out from the
    // centre. At scale 1 that leaves the arrow 30 units from the middle, on either side.
    side->addImage(arrow,
                   {.at = {(arrowOffset - pictureOffset) * outward, 0}, .size = arrowSize * scale, .scale = facing});
    return side;
}

void OptionPair::store(bool on) {
    core::Settings& settings = shell.data.settings;
    switch (option) {
        case Option::handedness: shell.data.setRightHanded(on); break;
        case Option::sparks: settings.canShowSparks = on; break;
        case Option::notes: settings.canDisplayNotes = on; break;
        case Option::vignette:
            settings.vigIsOn = on;
            // Turning the vignette off leaves vigForcedOff as it was; a choice of On clears it.
            if (on) settings.vigForcedOff = false;
            break;
        case Option::vibration: shell.vibrateManager.setCanVibrate(on); break;
    }
}

void OptionPair::showChoice() {
    constexpr double dimmed = 0.35;
    onSide->alpha = isOn() ? 1 : dimmed;
    offSide->alpha = isOn() ? dimmed : 1;
}

}  // namespace screens
