// What the screens that open from level select have in common: a vignette, a back button and the way back.
#pragma once

#include <optional>

#include "screens/backButton.h"
#include "services/services.h"
#include "shell/vignette.h"

namespace screens {

/// Level select purges these scenes whenever it is entered, so each visit has a new view.
class MenuScreen : public engine::Scene {
public:
    MenuScreen(shell::Shell& shell, services::Services& services)
        : Scene(shell.engine.clock), shell(shell), services(services) {}

protected:
    /// The way back from a screen that is quick to leave. The Nexus 10 has too many pixels to fade them.
    [[nodiscard]] engine::SceneEffect quickFade() const;
    static constexpr engine::SceneEffect usualFade = engine::crossFade(700ms);

    /// Adds a vignette that shows while the player's setting is on.
    void addVignette();
    /// Returns to level select, with the button sound.
    void goBack(engine::SceneEffect effect = usualFade);

    void sceneDestroy() override;

    shell::Shell& shell;
    services::Services& services;
    std::optional<shell::Vignette> vignette;
    std::optional<BackButton> backButton;
};

}  // namespace screens
