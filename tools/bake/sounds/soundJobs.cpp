#include "bake/sounds/soundJobs.h"

#include "bake/sounds/ensemble.h"
#include "bake/sounds/performance.h"
#include "bake/sounds/soundFile.h"

namespace bake {

namespace fs = std::filesystem;

std::vector<Job> planSounds(const fs::path& sources, const fs::path& assets) {
    const fs::path instruments = sources / "instruments.txt";
    const Orchestra orchestra(instruments);

    std::vector<Job> jobs;
    const auto add = [&](const std::string& name, const fs::path& recipe, const std::function<Sound()>& render) {
        const fs::path ogg = assets / "audio/Android" / (name + ".ogg");
        const fs::path caf = assets / "audio/iOS" / (name + ".caf");
        jobs.push_back({.inputs = {instruments, recipe}, .outputs = {ogg, caf}, .run = [=] {
                            const Sound sound = render();
                            writeOgg(ogg, sound);
                            writeCaf(caf, sound);
                        }});
    };

    // The music takes longest by far, so it starts first.
    for (const auto& score : {sources / "music.txt", sources / "effects.txt"}) {
        for (const auto& piece : readScore(score, orchestra))
            add(piece.name, score, [piece] { return perform(piece); });
    }
    const fs::path ensembles = sources / "ensembles.txt";
    for (const auto& loop : readEnsembles(ensembles, orchestra)) {
        add(loop.name, ensembles, [loop] { return renderLoop(loop); });
    }
    return jobs;
}

}  // namespace bake
