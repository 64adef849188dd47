/*
 * Watches the drifting decoration behind the menus by moving a bare shell between scenes and
 * letting simulated time pass. The names of the group's children stand in for what would be drawn,
 * so one list shows both how many particles there are and which scene they are dressed for. Time
 * adds particles, while entering a scene changes their look.
 */
#include <gmock/gmock.h>

#include "support/bareShell.h"

namespace shell {
namespace {

using testing::AllOf;
using testing::Each;
using testing::SizeIs;
using testing::StartsWith;

std::vector<std::string> frames(const BareShell& game) {
    std::vector<std::string> names;
    for (const auto& particle : game.shell.backdrop.particleGroup->children()) names.push_back(particle->name);
    return names;
}

}  // namespace

TEST(Backdrop, GrowsSlowlyAndDressesForEachScene) {
    BareShell game(core::Edition::ring);
    game.enter("customSplash");
    game.host.wait(10s);
    EXPECT_THAT(frames(game), SizeIs(0));

    game.enter("levelSelect");
    game.host.wait(10s);
    EXPECT_THAT(frames(game), AllOf(SizeIs(5), Each(StartsWith("ls_particle_rings"))));
    // Generated worlds leave the random source with a fraction, which must not reach a frame's name.
    game.shell.random.randomseed(0.5);
    game.host.wait(100s);
    game.enter("settingsScreen");
    // Five in ten seconds would make 55 by now if growth went on at the same pace, so 35 also
    // shows that it levels off.
    EXPECT_THAT(frames(game), AllOf(SizeIs(35), Each(StartsWith("ls_particle_cogs"))));

    const int menuTextures = game.shell.engine.display.textures.count();
    game.shell.run.levelNumber = 3;
    game.enter("game");
    EXPECT_THAT(frames(game), AllOf(SizeIs(5), Each(StartsWith("ring_02_p"))));
    // Equal counts mean that the change of dress left no extra textures loaded.
    EXPECT_EQ(game.shell.engine.display.textures.count(), menuTextures);
}

TEST(Backdrop, EasesIntoTheWorldsColoursAndStandsStillInAPause) {
    BareShell game(core::Edition::ring, engine::describeDevice("iphone"));
    game.enter("levelSelect");
    const auto particle = std::dynamic_pointer_cast<engine::Image>(game.shell.backdrop.particleGroup->children().at(0));
    game.shell.backdrop.setWorldColors(2);
    game.host.wait(10s);
    EXPECT_NEAR(particle->alpha, 0.5, 1e-3);
    // Which of the world's colours a particle gets is left open, so any match will do. Red and
    // blue are compared, not green.
    EXPECT_TRUE(std::ranges::any_of(levels::worldParticleColors(2), [&](const auto& colour) {
        return std::abs(colour.r - particle->fill.r) + std::abs(colour.b - particle->fill.b) < 1e-3;
    }));

    const auto before = std::pair(particle->position.y, frames(game));
    game.shell.run.isPaused = true;
    // Long enough for particles to appear at the pace seen in the first test, so unchanged names
    // show that growth has stopped too.
    game.host.wait(5s);
    EXPECT_EQ(std::pair(particle->position.y, frames(game)), before);
}

TEST(Backdrop, StaysEmptyInTheSpinnerEdition) {
    BareShell game(core::Edition::spinner, engine::describeDevice("iphone"));
    game.enter("levelSelect");
    game.host.wait(10s);
    EXPECT_THAT(frames(game), SizeIs(0));
}

}  // namespace shell
