/*
 * Compares the sets of cores on which threads may run, before, during and after helpers are
 * started away from the game's core. Mine reads the calling thread's set, and OfNewThread reads
 * that of a thread it starts. Since a new thread inherits its creator's set, the plain thread
 * shows whether the game thread was given all its cores back.
 */
#include "engine/platform/cores.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <stdexcept>
#include <thread>

namespace engine {
namespace {

cpu_set_t Mine() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    pthread_getaffinity_np(pthread_self(), sizeof cores, &cores);
    return cores;
}

cpu_set_t OfNewThread(bool leaving) {
    cpu_set_t cores;
    // Joining at once makes the result complete before it is returned.
    std::thread([&] {
        if (leaving) Cores::LeaveGameCore();
        cores = Mine();
    }).join();
    return cores;
}

TEST(Cores, HelpersStartedMeanwhileAndWorkersThatLeaveStayOffTheGameCore) {
    const cpu_set_t before = Mine();
    if (CPU_COUNT(&before) < 4) GTEST_SKIP() << "too few cores here to set one aside";

    cpu_set_t helper, helpersOwn;
    Cores::StartHelpersElsewhere([&] {
        std::thread([&] {
            helper = Mine();
            helpersOwn = OfNewThread(false);
        }).join();
    });
    const int core = Cores::GameCore();
    ASSERT_GE(core, 0);
    EXPECT_TRUE(CPU_ISSET(core, &before));
    EXPECT_FALSE(CPU_ISSET(core, &helper));
    EXPECT_GT(CPU_COUNT(&helper), 0);
    EXPECT_TRUE(CPU_EQUAL(&helper, &helpersOwn)) << "a helper's threads inherit where it may run";

    cpu_set_t after = Mine();
    EXPECT_TRUE(CPU_EQUAL(&before, &after)) << "the game thread may run anywhere again";
    cpu_set_t plain = OfNewThread(false), worker = OfNewThread(true);
    EXPECT_TRUE(CPU_EQUAL(&before, &plain));
    EXPECT_TRUE(CPU_EQUAL(&helper, &worker));

    // The exception must pass through to the caller, and the cores must be restored on that way
    // out too.
    EXPECT_THROW(Cores::StartHelpersElsewhere([] { throw std::runtime_error("no display"); }), std::runtime_error);
    after = Mine();
    EXPECT_TRUE(CPU_EQUAL(&before, &after)) << "a failed start also frees the game thread";
}

}  // namespace
}  // namespace engine
