// Work that runs beside the frames, such as decoding a picture or checking a download, and is stopped rather than
// waited for once nobody wants what it makes.
#pragma once

#include <exception>
#include <functional>
#include <future>
#include <stop_token>
#include <thread>
#include <utility>

namespace engine {

/// Holds work on a thread of its own, or its result. Destroying or replacing it asks the work to stop and then waits
/// for it, so work that may take long looks at its stop token between short steps, a few milliseconds apart, and
/// then ends with whatever result it likes: nobody takes it.
template <class Result>
class Job {
public:
    using Work = std::function<Result(std::stop_token)>;

    /// Holds nothing.
    Job() = default;

    static Job started(Work work) {
        Job job;
        std::promise<Result> promise;
        job.result = promise.get_future();
        job.thread = std::jthread([work = std::move(work), promise = std::move(promise)](std::stop_token stop) mutable {
            try {
                promise.set_value(work(std::move(stop)));
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        });
        return job;
    }

    /// Work that runs only when its result is taken, on the thread that takes it, and is never stopped.
    static Job deferred(Work work) {
        Job job;
        job.result = std::async(std::launch::deferred, [work = std::move(work)] { return work({}); });
        return job;
    }

    static Job done(Result result) {
        Job job;
        std::promise<Result> promise;
        promise.set_value(std::move(result));
        job.result = promise.get_future();
        return job;
    }

    ~Job() = default;
    Job(Job&&) noexcept = default;
    /// Stops and waits for the work that it held, as its destruction would.
    Job& operator=(Job&&) noexcept = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    /// Whether it holds work or a result that has not been taken.
    [[nodiscard]] bool valid() const { return result.valid(); }
    /// Whether the work is still going on another thread, so that taking its result would wait.
    [[nodiscard]] bool isRunning() const {
        return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    }
    /// The result, waiting for it if need be, or what the work threw. Leaves the job holding nothing.
    Result get() { return result.get(); }

private:
    // In this order, so that the thread is stopped and joined before the result that it would set goes.
    std::future<Result> result;
    std::jthread thread;
};

}  // namespace engine
