// The layer behind every scene: in the ring edition large, faint shapes that fall and turn, dressed for each scene.
#pragma once

#include <array>
#include <vector>

#include "core/particleDesigner.h"
#include "core/random.h"
#include "engine/engine.h"
#include "levels/catalogue.h"
#include "sheets/imageSheet.h"
#include "shell/runState.h"
#include "shell/switches.h"

namespace shell {

class Backdrop {
public:
    static constexpr int maxParticles = 35;
    static constexpr double restingOpacity = 0.2;
    static constexpr double opacityHeadroom = 0.3;  ///< How far above its base a section brightens the layer.
    static constexpr double restingSpeed = 0.5;

    Backdrop(engine::Engine& engine, const Platform& platform, const Switches& switches, RunState& run,
             const levels::Catalogue& catalogue, core::Random& random);

    /// Takes the run state's `levelColors`, and the colours of new particles, from the level `levelNumber`.
    void setLevelColors();
    /// Eases every particle toward one of a hand-made world's colours.
    void setWorldColors(int world);

    /// Aims the opacity at that of level select's current page, which grows with its world's full bars.
    void aimAtPageOpacity();
    /// The same, but at once.
    void jumpToPageOpacity();

    // The scenes steer these.
    double opacityBase = restingOpacity;
    double currentOpacity = restingOpacity;
    double opacityTarget = restingOpacity + opacityHeadroom;
    double speedMultiplier = restingSpeed;     ///< On the particles' turning.
    std::array<int, 6> particleAlphaLimits{};  ///< Full bars, by level-select page from 0.

    engine::Owned<engine::Group> particleGroup;
    /// The one of level select's emitters, in `particleGroup`, that is in use. Empty until level select is made.
    core::DesignedEmitter bgEmitter;

private:
    struct Particle {
        engine::Owned<engine::Image> image;
        int speed = 1;
        double rotSpeed = 0;    ///< Degrees a frame.
        core::RgbColour color;  ///< What the image's fill eases toward.
    };

    [[nodiscard]] bool isDressedForPlay() const { return dressedFor == platform.gameName(); }
    [[nodiscard]] bool canShowParticles() const;
    bool addParticle();
    engine::Ref<engine::Image> makeImage();
    void followScene();
    void rebuild();
    void loadSheet();
    void move(Particle& particle);

    engine::Engine& engine;
    const Platform& platform;
    RunState& run;
    const levels::Catalogue& catalogue;
    core::Random& random;

    std::vector<Particle> particles;
    levels::Palette particleColors;
    std::string dressedFor;
    int colouredLevel = 1;
    std::string sheetName;
    std::optional<sheets::ImageSheet> sheet;  ///< The menus' or the level's, never both.
    engine::Scope forTheRun;
};

}  // namespace shell
