// The scene in which a level is played, in either edition.
#pragma once

#include "engine/scenes/scene.h"
#include "play/attempt.h"
#include "services/services.h"

namespace play {

class PlayScene : public engine::Scene {
public:
    PlayScene(shell::Shell& shell, services::Services& services)
        : Scene(shell.engine.clock), shell(shell), services(services) {}

    [[nodiscard]] const PlayState& playState() const { return context->playState; }

private:
    void sceneCreate() override;
    void sceneEnter() override;
    void sceneExit() override;
    void sceneDestroy() override;

    void fadeIn();
    void finish();
    void logFinish();
    void quit(engine::Millis fadeTime);
    void fadeThen(engine::Millis fadeTime, engine::Action then);
    void returnToLevelSelect();

    shell::Shell& shell;
    services::Services& services;
    std::unique_ptr<PlayContext> context;
    std::unique_ptr<Instruments> instruments;
    std::unique_ptr<Scoring> scoring;
    std::unique_ptr<Attempt> attempt;
    bool mustPauseOnEntry = false;  ///< The app came back from the background while the scene was fading in.
};

}  // namespace play
