// The hub: the scene from which every level and every menu screen is reached, and to which each returns.
#pragma once

#include <memory>

#include "engine/scenes/scene.h"
#include "services/services.h"

namespace levelselect {

class Pages;
struct Lasting;

class LevelSelect : public engine::Scene {
public:
    LevelSelect(shell::Shell& shell, services::Services& services);
    ~LevelSelect() override;

private:
    void sceneCreate() override;
    void sceneEnter() override;
    void sceneExit() override;
    void sceneDestroy() override;

    void dropOtherScenes();
    void giveAdReward();
    void onSystemEvent(engine::SystemEvent event);
    void levelSelectKeys(const engine::KeyEvent& key);
    void levelSelectAxis(const engine::AxisEvent& axis);

    shell::Shell& shell;
    services::Services& services;
    const std::unique_ptr<Lasting> lasting;
    std::unique_ptr<Pages> pages;  ///< Null while there is no view.
    engine::FrameClock frameClock;
    engine::Scope forTheRun;
};

}  // namespace levelselect
