// The helper thread's rules: one job at a time, a wait that returns only
// once the job is done, and a job's failure handed back to the waiter.

#include "HelperThread.h"

#include <atomic>
#include <future>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// A second start while a job runs is refused, and the wait still returns
// only after the first job has finished.
TEST(HelperThreadTest, ASecondJobBeforeTheWaitIsRefused) {
    HelperThread helper;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> firstDone{false}, secondRan{false};
    helper.start([&] {
        released.wait();
        firstDone = true;
    });
    EXPECT_THROW(helper.start([&] { secondRan = true; }), std::logic_error);
    release.set_value();
    helper.wait();
    EXPECT_TRUE(firstDone);
    EXPECT_FALSE(secondRan);

    helper.start([&] { secondRan = true; });  // after the wait, the next job is taken
    helper.wait();
    EXPECT_TRUE(secondRan);
}

// What a job throws comes back from the wait, once; the helper goes on.
TEST(HelperThreadTest, AJobsFailureIsRaisedByTheWait) {
    HelperThread helper;
    helper.start([] { throw std::runtime_error("no memory for the band"); });
    try {
        helper.wait();
        FAIL() << "the failure was lost";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no memory for the band");
    }
    int ran = 0;
    helper.start([&] { ++ran; });
    EXPECT_NO_THROW(helper.wait());
    EXPECT_EQ(ran, 1);
}

}  // namespace
