// The two screens that can stand between start-up and level select.
#pragma once

#include <optional>

#include "shell/shell.h"
#include "shell/vignette.h"

namespace screens {

/// The desktop's: how the game is controlled.
class ControlsSplash : public engine::Scene {
public:
    explicit ControlsSplash(shell::Shell& shell) : Scene(shell.engine.clock), shell(shell) {}

private:
    void sceneCreate() override;
    void sceneEnter() override;
    void sceneExit() override;
    void leave();

    shell::Shell& shell;
    std::optional<shell::Vignette> vignette;
    engine::Ref<engine::Image> controls;
    engine::Task leaving;
};

/// Every other device's, but for iOS: the maker's logo.
class MakerSplash : public engine::Scene {
public:
    explicit MakerSplash(shell::Shell& shell) : Scene(shell.engine.clock), shell(shell) {}

private:
    void sceneCreate() override;
    void sceneEnter() override;
    void sceneExit() override;

    shell::Shell& shell;
};

}  // namespace screens
