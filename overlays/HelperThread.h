#pragma once

// A second thread, kept waiting for work: starting one for every move of a
// drag would cost a good part of what it saves.

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

class HelperThread {
public:
    HelperThread();
    ~HelperThread();
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;

    // Runs `job` on the helper. One job at a time: a start before the last
    // job's wait() throws std::logic_error and changes nothing, so that a
    // wait can never return while a job still runs.
    void start(std::function<void()> job);
    // Returns once the job is done, raising here what it threw.
    void wait();

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    std::exception_ptr failure_;
    bool busy_ = false, stopping_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};
