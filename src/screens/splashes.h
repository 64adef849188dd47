// The two screens that can stand between start-up and level select.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "shell/shell.h"
#include "shell/vignette.h"

namespace screens {

/// The pictures that the next screen shows first, to be decoded while this one shows.
using PicturesAhead = std::function<std::vector<engine::Picture>()>;

/// The desktop's: how the game is controlled.
class ControlsSplash : public engine::Scene {
public:
    ControlsSplash(shell::Shell& shell, const PicturesAhead& picturesAhead)
        : Scene(shell.engine.clock), shell(shell), picturesAhead(picturesAhead) {}

private:
    void sceneCreate() override;
    void sceneEnter() override;
    void sceneExit() override;
    void leave();

    shell::Shell& shell;
    const PicturesAhead& picturesAhead;
    std::optional<shell::Vignette> vignette;
    engine::Ref<engine::Image> controls;
    /// Held until level select has its own hold on them.
    std::vector<engine::Picture> heldAhead;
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
