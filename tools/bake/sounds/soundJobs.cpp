/*
 * Turns the recipes into jobs, one for each sound. The recipes are read during planning, while
 * rendering and writing wait until a job runs. The sound's type picks the overload that renders
 * it, either as a piece or as a loop.
 */
#include "bake/sounds/soundJobs.h"

#include "bake/sounds/ensemble.h"
#include "bake/sounds/performance.h"
#include "bake/sounds/soundFile.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

struct SoundPaths {
    SoundPaths(const fs::path& assets, const std::string& name)
        : ogg(assets / "audio/Android" / (name + ".ogg")), caf(assets / "audio/iOS" / (name + ".caf")) {}

    fs::path ogg;
    fs::path caf;
};

void bakeInto(const SoundPaths& paths, const Piece& piece) {
    const Sound sound = perform(piece);
    writeOgg(paths.ogg, sound);
    writeCaf(paths.caf, sound);
}

void bakeInto(const SoundPaths& paths, const Loop& loop) {
    const Sound sound = renderLoop(loop);
    // Rotates a copy of its own, so the Ogg and the CAF may start at different points of the loop.
    writeOggLoop(paths.ogg, sound);
    writeCaf(paths.caf, sound);
}

}  // namespace

std::vector<Job> planSounds(const fs::path& sources, const fs::path& assets) {
    const fs::path instruments = sources / "instruments.txt";
    const Orchestra orchestra(instruments);

    std::vector<Job> jobs;
    const auto plan = [&](const fs::path& recipe, const auto& read) {
        for (const auto& sound : read(recipe, orchestra)) {
            const SoundPaths paths(assets, sound.name);
            // Captures by value, because the job outlives both locals. The instruments are an
            // input of each job, since they shape each sound.
            jobs.push_back({.inputs = {instruments, recipe}, .outputs = {paths.ogg, paths.caf}, .run = [paths, sound] {
                                bakeInto(paths, sound);
                            }});
        }
    };
    plan(sources / "music.txt", readScore);  // first, because it takes longest by far
    plan(sources / "ensembles.txt", readEnsembles);
    plan(sources / "effects.txt", readScore);
    return jobs;
}

}  // namespace bake
