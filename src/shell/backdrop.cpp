/*
 * Keeps a layer of falling, turning images behind the scenes and changes their pictures and
 * colours with the scene and the level. Once a frame, followScene looks for such a change, which
 * may load another sheet and remake the images, and then each particle is moved. dressedFor and
 * colouredLevel record what the layer is dressed for, and the choice of sheet and image names
 * follows from them. The spinner edition shows no particles.
 */
#include "shell/backdrop.h"

#include <fmt/core.h>

#include "levels/levelPlace.h"
#include "shell/geometry.h"
#include "shell/sceneNames.h"

namespace shell {
namespace {

/// How many the layer starts with, and keeps when a play begins.
constexpr int fewParticles = 5;

/// The stem of a menu scene's three frames in the level-select sheet.
std::optional<std::string_view> particleImages(std::string_view scene) {
    // A scene not named here yields nothing, which canShowParticles takes as a sign to hide the
    // layer's work: no particle is added, moved or remade there.
    if (scene == sceneNames::levelSelect || scene == sceneNames::scoreScreen) return "ls_particle_rings";
    if (scene == sceneNames::creditScreen) return "ls_particle_info";
    if (scene == sceneNames::settingsScreen) return "ls_particle_cogs";
    if (scene == sceneNames::advertsScreen) return "ls_particle_heart";
    return {};
}

levels::Palette everyPaletteColour() {
    constexpr int paletteCount = 12;
    levels::Palette colours;
    for (int palette = 1; palette <= paletteCount; ++palette) {
        for (const auto& colour : levels::palettes(palette)) colours.append(colour);
    }
    return colours;
}

}  // namespace

Backdrop::Backdrop(engine::Engine& engine, const Platform& platform, const Switches& switches, RunState& run,
                   const levels::Catalogue& catalogue, core::Random& random)
    : particleGroup(engine.display.stage->addGroup()),
      engine(engine),
      platform(platform),
      run(run),
      catalogue(catalogue),
      random(random),
      particleColors(everyPaletteColour()),
      dressedFor(platform.isWindows32 ? sceneNames::customSplash : sceneNames::levelSelect),
      forTheRun(engine.clock) {
    particleGroup->toBack();
    // The sheet must be loaded before the first particle, because makeImage takes its frames from
    // it.
    loadSheet();
    if (switches.isUsingParticles) {
        for (int i = 1; i <= fewParticles && addParticle(); ++i) {
            // Spreads the first five evenly across the width: 1024 / 6 puts them about 171 apart,
            // from 171 to 853.
            particles.back().image->position = {i * contentWidth / (fewParticles + 1), random.random(0, contentHeight)};
        }
        forTheRun.every(2000ms, [this] { addParticle(); });
        forTheRun.everyFrame([this] {
            // Runs before the pause check, so a new scene or level is noticed even while the game
            // is paused.
            followScene();
            if (!canShowParticles() || this->run.isPaused) return;
            for (Particle& particle : particles) move(particle);
        });
    }
    // Comes last, so the particles made above keep colours picked from every palette, and later
    // ones take the level's.
    setLevelColors();
}

void Backdrop::setLevelColors() {
    run.levelColors = levels::levelColorsOf(catalogue.levelDefv2[run.levelNumber]);
    particleColors = run.levelColors.particleColors();
}

void Backdrop::setWorldColors(int world) {
    particleColors = levels::worldParticleColors(world);
    for (Particle& particle : particles) particle.color = random.pick(particleColors);
}

void Backdrop::aimAtPageOpacity() {
    constexpr double opacityPerFullBar = 0.0125;
    // A page with 20 full bars aims at 0.25.
    opacityTarget = opacityPerFullBar * particleAlphaLimits.at(run.pageNumber);
}

void Backdrop::jumpToPageOpacity() {
    aimAtPageOpacity();
    currentOpacity = opacityTarget;
    for (Particle& particle : particles) particle.image->alpha = currentOpacity;
}

bool Backdrop::canShowParticles() const {
    return !platform.isSpinnerEdition() && (isDressedForPlay() || particleImages(dressedFor));
}

bool Backdrop::addParticle() {
    // The false result also ends the constructor's loop early when the layer cannot be shown.
    if (!canShowParticles() || run.isPaused || std::ssize(particles) >= maxParticles) return false;

    const auto image = makeImage();
    image->position = {random.random(0, contentWidth), -image->size.y};
    image->alpha = restingOpacity;
    const int speed = random.wholeRandom(3);
    // A draw of 5 gives -15 tenths, a turn of -1.5. A draw of 20 would give 0, which becomes 0.1
    // so that no particle hangs without turning.
    const int tenths = random.wholeRandom(60) - 20;
    particles.push_back({image, speed, 0.1 * (tenths == 0 ? 1 : tenths), random.pick(particleColors)});
    return true;
}

// Relies on dressedFor having images and on the matching sheet being loaded. Callers check
// canShowParticles first, and the menu branch below dereferences the stem without a test of its
// own.
engine::Ref<engine::Image> Backdrop::makeImage() {
    constexpr double menuParticleSize = 256;
    const double scale = random.wholeRandom(6, 14) * 0.1;
    const int variant = random.wholeRandom(3);
    if (isDressedForPlay()) {
        const auto& ringNum = catalogue.levelDefv2[colouredLevel].set.particleImage;
        const auto frame = sheet->frame(fmt::format("ring_{}_p{}", ringNum, variant));
        return particleGroup->addImage(frame, {.size = frame.size * 2 * scale});
    }
    return particleGroup->addImage(sheet->frame(fmt::format("{}{}", *particleImages(dressedFor), variant)),
                                   {.size = engine::square(menuParticleSize * scale), .scale = engine::square(scale)});
}

void Backdrop::followScene() {
    const std::string& scene = engine.scenes.currentName();
    if (scene.empty()) return;
    const bool isNewScene = scene != dressedFor;
    if (isNewScene) {
        dressedFor = scene;
        run.frameRates.minimumAverage = FrameRateFigures().minimumAverage;
        if (!isDressedForPlay() && !particleImages(dressedFor)) return;
        // Menus keep the colours picked here, because rebuild picks new ones just for play.
        if (run.worldNumber && *run.worldNumber < levels::maxWorlds) setWorldColors(*run.worldNumber);
    }
    if (isDressedForPlay() && (isNewScene || colouredLevel != run.levelNumber)) {
        // Must be set before rebuild, which reads it for both the ring sheet and the frame names.
        // Comparing it with the run's level also catches a new level that starts without a change
        // of scene.
        colouredLevel = run.levelNumber;
        setLevelColors();
        rebuild();
    } else if (isNewScene) {
        rebuild();
    }
}

void Backdrop::rebuild() {
    if (!canShowParticles()) return;
    loadSheet();
    if (isDressedForPlay() && std::ssize(particles) > fewParticles) particles.resize(fewParticles);
    for (Particle& particle : particles) {
        // Position and opacity carry over to the new image, so the layer changes its shapes
        // without jumping.
        const engine::Vec2 position = particle.image->position;
        particle.image = makeImage();
        particle.image->position = position;
        particle.image->alpha = currentOpacity;
        if (isDressedForPlay()) particle.color = random.pick(particleColors);
    }
}

void Backdrop::loadSheet() {
    const std::string wanted =
        isDressedForPlay() ? "ImagesRing" + catalogue.levelDefv2[colouredLevel].set.particleImage : "ImagesLS";
    // exchange stores the wanted name and returns the old one, so the sheet is loaded again just
    // when the name differs.
    if (std::exchange(sheetName, wanted) != wanted) sheet.emplace(engine.display, wanted + platform.allImageSuffix);
}

void Backdrop::move(Particle& particle) {
    constexpr double fallPerFrame = 0.4;
    constexpr double opacityEasing = 0.005;  // taken once for every particle, so a full layer changes faster
    constexpr double colourEasing = 0.05;

    engine::Image& image = *particle.image;
    image.rotation += particle.rotSpeed * speedMultiplier;
    image.position.y += particle.speed * fallPerFrame;
    // A particle that has left the bottom is used again from above the top edge, at a new x. At
    // speed 2 it falls 0.8 a frame, and so takes 960 frames to cover the 768 of the content
    // height.
    if (image.position.y > contentHeight + image.size.y) {
        image.position = {random.random(0, contentWidth), -image.size.y};
    }
    if (!isDressedForPlay()) currentOpacity += opacityEasing * (opacityTarget - currentOpacity);
    image.alpha = currentOpacity;
    image.fill = engine::mix(image.fill, particle.color, colourEasing);
}

}  // namespace shell
