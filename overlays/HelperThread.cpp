/*
 * Runs jobs one at a time on a thread that lives as long as the object. A caller hands a job over
 * with start and collects its end, or its exception, with wait, while serve loops on the helper.
 * They share one mutex and one condition variable; busy_ holds from start until the job has ended.
 */
#include "HelperThread.h"

#include <stdexcept>
#include <utility>

HelperThread::HelperThread() : thread_([this] { serve(); }) {}

HelperThread::~HelperThread() {
    {
        std::unique_lock lock(mutex_);
        // A job still running uses its caller's stack: it is let finish.
        changed_.wait(lock, [this] { return !busy_; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void HelperThread::start(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (busy_) throw std::logic_error("HelperThread: a job was started before the last one was waited for");
        job_ = std::move(job);
        failure_ = nullptr;
        busy_ = true;
    }
    changed_.notify_all();
}

void HelperThread::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    // Taken out as it is raised, so that a second wait does not raise it again.
    if (std::exception_ptr failure = std::exchange(failure_, nullptr)) std::rethrow_exception(failure);
}

void HelperThread::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || job_; });
        if (stopping_) return;
        std::function<void()> job = std::move(job_);
        // A moved-from std::function may still hold a target; emptied, so that the next pass
        // cannot run the job again.
        job_ = nullptr;
        lock.unlock();
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        failure_ = failure;
        busy_ = false;
        changed_.notify_all();
    }
}
