// The unit of baking, and the runner that redoes only what is out of date.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace bake {

/// Makes `outputs` from `inputs`. Jobs run side by side, so none may read what another writes.
struct Job {
    std::vector<std::filesystem::path> inputs;
    std::vector<std::filesystem::path> outputs;
    std::function<void()> run;  ///< Throws on failure. The outputs' folders exist when it is called.
};

using Planner =
    std::function<std::vector<Job>(const std::filesystem::path& sources, const std::filesystem::path& assets)>;

/// The whole of a baker's `main`, whose arguments are the source folder and the asset folder: runs, on every core,
/// each planned job that has an output missing or older than an input or than the baker itself.
int runBaker(std::span<char*> arguments, const Planner& plan);

}  // namespace bake
