/*
 * Runs a baker's jobs on a pool of threads and skips those whose outputs are fresh. `runBaker`
 * gets the jobs from the planner, the workers take them one by one, and each job is checked, run
 * and, if it throws, cleaned up after. A failed job doesn't stop the rest, but it does make the
 * exit code 1.
 */
#include "bake/common/jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/core.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

bool isUpToDate(const Job& job) {
    // The running baker counts as an input, so rebuilding it makes older outputs stale.
    auto newestInput = fs::last_write_time("/proc/self/exe");
    for (const auto& input : job.inputs) newestInput = std::max(newestInput, fs::last_write_time(input));
    return std::ranges::all_of(job.outputs, [&](const fs::path& output) {
        return fs::exists(output) && fs::last_write_time(output) >= newestInput;
    });
}

bool bringUpToDate(const Job& job) {
    try {
        if (isUpToDate(job)) return true;
        for (const auto& output : job.outputs) fs::create_directories(output.parent_path());
        job.run();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", job.outputs.front().string(), error.what());
        // A half-written output would pass for a fresh one next time.
        std::error_code ignored;
        for (const auto& output : job.outputs) fs::remove(output, ignored);
        return false;
    }
}

bool runAll(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> allSucceeded = true;
    // `hardware_concurrency` may return 0 when it can't tell.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // The atomic increment gives each index to one worker only.
            for (auto index = next++; index < jobs.size(); index = next++) {
                if (!bringUpToDate(jobs[index])) allSucceeded = false;
            }
        });
    }
    // Joins the threads, so the result is read after the last job ends.
    workers.clear();
    return allSucceeded;
}

}  // namespace

int runBaker(std::span<char*> arguments, const Planner& plan) {
    if (arguments.size() != 3) {
        fmt::print(stderr, "usage: {} SOURCES ASSETS\n", arguments[0]);
        return 2;
    }
    try {
        return runAll(plan(arguments[1], arguments[2])) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", arguments[0], error.what());
        return 1;
    }
}

}  // namespace bake
