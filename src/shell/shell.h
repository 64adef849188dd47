// Everything that outlives the scenes, made in the order in which each piece needs the ones before it.
#pragma once

#include "core/console.h"
#include "core/languageManager.h"
#include "core/vibrateManager.h"
#include "engine/engine.h"
#include "levels/gameData.h"
#include "shell/backdrop.h"
#include "shell/fadeCover.h"
#include "shell/geometry.h"
#include "shell/hooks.h"
#include "shell/runState.h"
#include "shell/sounds.h"
#include "shell/switches.h"
#include "shell/timeBar.h"
#include "shell/videoHand.h"

namespace shell {

/// A scene takes the whole shell, and hands its own parts only the pieces that they use.
struct Shell {
    /// Without a `seed`, the random source starts from the time of day.
    Shell(engine::Engine& engine, const core::Console& console, const Switches& wanted, std::optional<double> seed);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    /// "ImagesLS", "ImagesGame" or a ring's sheet, in the size that this run uses.
    [[nodiscard]] sheets::ImageSheet loadSheet(const std::string& baseName) const;

    /// The way back from every menu screen.
    void returnToLevelSelect(engine::SceneEffect effect);

    engine::Engine& engine;
    const core::Console& console;
    const Geometry geometry;
    const Platform platform;
    const Switches switches;
    const core::LanguageManager languageManager;
    core::Random random;
    RunState run;
    Hooks hooks;
    levels::GameData data;
    core::VibrateManager vibrateManager;
    Sounds sounds;
    Backdrop backdrop;
    TimeBar timeBar;
    FadeCover fadeCover;
    VideoHand videoHand;
};

}  // namespace shell
