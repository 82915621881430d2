#include "OverlayPixelsWork.h"

#include <atomic>
#include <barrier>
#include <exception>
#include <mutex>

void overlay_work::shareOut(const std::vector<std::function<void()>>& first, const std::vector<std::function<void()>>& then,
              HelperThread& helper) {
    std::atomic<std::size_t> nextFirst{0}, nextThen{0};
    std::barrier bothDone(2);
    // A task that fails (out of memory) must not leave the other thread
    // waiting at the barrier: its error is kept and raised here afterwards.
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto run = [&](const std::function<void()>& task) {
        try {
            task();
        } catch (...) {
            std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
        }
    };
    auto work = [&] {
        for (std::size_t k; (k = nextFirst++) < first.size();) run(first[k]);
        bothDone.arrive_and_wait();
        for (std::size_t k; (k = nextThen++) < then.size();) run(then[k]);
    };
    helper.start(work);
    work();
    helper.wait();
    if (failure) std::rethrow_exception(failure);
}
