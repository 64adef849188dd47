// `playtest bench`: draws real frames of the busiest scenes and times them. A benchmark, not a test.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace playtest {

struct BenchResult {
    std::string scene;
    double frameMs = 0;  ///< The median of a step and a finished drawing.
    double p99Ms = 0;
    double updateMs = 0;  ///< The median step, in which the game's logic runs.
    int drawCalls = 0;
    double enterMs = 0;  ///< The longest step on the way into the scene, or the start when it is the first.
};

/// The scenes that `benchScene` knows, in the order that `bench` runs them.
std::vector<std::string> benchScenes();

/// Throws std::runtime_error when the game doesn't reach the scene.
BenchResult benchScene(const std::string& scene, int frames);

/// Writes one JSON object a line, for each scene of `only` or else for all.
void bench(const std::vector<std::string>& only, int frames, std::ostream& out);

}  // namespace playtest
