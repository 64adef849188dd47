// The credits: the edition's artwork, with links hidden over it, and the app's version.
#pragma once

#include "screens/focusHand.h"
#include "screens/menuScreen.h"

namespace screens {

class CreditScreen : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

private:
    void sceneCreate() override;
    void sceneEnter() override;
    void sceneExit() override { focusHand.reset(); }

    void addArtwork();
    void addLinkAreas();
    void addLinkArea(engine::Vec2 centre, engine::Vec2 size, const std::string& link);
    void addVersion();

    std::optional<FocusHand> focusHand;
};

}  // namespace screens
