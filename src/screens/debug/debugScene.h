// A stand-in for playing a level: it gives the chosen level its three stars and hands straight back.
#pragma once

#include "shell/shell.h"

namespace screens {

class DebugScene : public engine::Scene {
public:
    explicit DebugScene(shell::Shell& shell) : Scene(shell.engine.clock), shell(shell) {}

private:
    void sceneEnter() override;

    shell::Shell& shell;
};

}  // namespace screens
