// The settings: four pairs of pictures, the sensitivity, the progress reset and two hidden gestures.
#pragma once

#include "screens/menuScreen.h"
#include "screens/settings/cornerGesture.h"
#include "screens/settings/settingsFocus.h"

namespace screens {

/// Every change is saved at once.
class SettingsScreen : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

private:
    void sceneCreate() override;
    void sceneEnter() override;
    void sceneExit() override { focus.reset(); }
    void sceneDestroy() override;

    void addOptions();
    void refreshVignette();
    void settingsBack();
    void toggleCheatMode();
    void unlockAllLevels();

    MarkerPhases markerPhases;  ///< Outlives the views, which level select purges.
    std::optional<OptionPair> handedness;
    std::optional<OptionPair> sparks;
    std::optional<OptionPair> notes;
    std::optional<OptionPair> extra;
    std::optional<SensitivitySlider> slider;
    std::optional<ResetBox> resetBox;
    std::optional<CornerGesture> cheatGesture;
    std::optional<CornerGesture> unlockGesture;  ///< Debug builds only.
    std::optional<SettingsFocus> focus;
};

}  // namespace screens
