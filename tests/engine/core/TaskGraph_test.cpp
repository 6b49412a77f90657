#include "engine/core/TaskGraph.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

using engine::TaskGraph;

TEST(TaskGraph, EveryTaskRunsOnceAfterTheTasksItWaitsFor) {
    std::mt19937 rng(7);
    for (unsigned threads : {1u, 3u, 8u}) {
        TaskGraph g;
        std::vector<std::vector<std::size_t>> before(300);
        for (std::size_t t = 0; t < before.size(); ++t) {
            g.add(static_cast<double>(rng() % 50));
            for (int k = 0; t > 0 && k < 3; ++k)
                if (rng() % 2) {
                    before[t].push_back(rng() % t);
                    g.after(t, before[t].back());
                }
        }
        std::vector<std::atomic<int>> runs(before.size());
        std::vector<std::atomic<bool>> done(before.size());
        std::atomic<bool> early{false}, badWorker{false};
        g.run(threads, [&](std::size_t t, unsigned worker) {
            for (std::size_t b : before[t])
                if (!done[b]) early = true;
            if (worker >= threads) badWorker = true;
            ++runs[t];
            done[t] = true;
        });
        for (std::size_t t = 0; t < runs.size(); ++t) EXPECT_EQ(runs[t], 1) << t << " on " << threads;
        EXPECT_FALSE(early) << threads;
        EXPECT_FALSE(badWorker) << threads;
    }
}

TEST(TaskGraph, OneThreadRunsInOrderAndStopsAtTheFirstThrow) {
    TaskGraph g;
    for (int i = 0; i < 5; ++i) g.add(5.0 - i);
    std::vector<std::size_t> order;
    EXPECT_THROW(g.run(1,
                       [&](std::size_t t, unsigned) {
                           order.push_back(t);
                           if (t == 2) throw engine::Error("two");
                       }),
                 engine::Error);
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_THROW(g.after(1, 3), engine::Error);
    EXPECT_THROW(g.after(2, 2), engine::Error);
}

// Task 1 throws first; task 0 throws later but was added first, so its error is the one raised. The tasks
// waiting for either never start.
TEST(TaskGraph, TheEarliestFailingTaskWinsAndItsDependentsNeverStart) {
    TaskGraph g;
    g.add(10);
    g.add(10);
    g.add(1);
    g.add(1);
    g.after(2, 1);
    g.after(3, 0);
    std::mutex m;
    std::condition_variable cv;
    bool oneThrew = false;
    std::atomic<bool> dependentRan{false};
    try {
        g.run(2, [&](std::size_t t, unsigned) {
            if (t == 1) {
                std::lock_guard lock(m);
                oneThrew = true;
                cv.notify_all();
                throw std::runtime_error("task 1");
            }
            if (t == 0) {
                std::unique_lock lock(m);
                cv.wait_for(lock, std::chrono::seconds(10), [&] { return oneThrew; });
                throw std::runtime_error("task 0");
            }
            dependentRan = true;
        });
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "task 0");
    }
    EXPECT_FALSE(dependentRan);
}

// Tasks fed during a run start while the feed goes on (on several threads the feed waits for task 0 to
// have run) and after the tasks they wait for, finished or not.
TEST(TaskGraph, FedTasksStartAsTheyComeAfterTheTasksTheyWaitFor) {
    std::mt19937 rng(11);
    for (unsigned threads : {1u, 3u}) {
        std::vector<std::vector<std::size_t>> before(200);
        std::vector<std::atomic<int>> runs(before.size());
        std::vector<std::atomic<bool>> done(before.size());
        std::atomic<bool> early{false};
        std::mutex m;
        std::condition_variable cv;
        bool zeroRan = false, zeroBeforeFeedEnded = false;
        TaskGraph::runFed(
            threads,
            [&](TaskGraph::Feed& more) {
                more.add(1);
                if (threads > 1) {
                    std::unique_lock lock(m);
                    zeroBeforeFeedEnded =
                        cv.wait_for(lock, std::chrono::seconds(10), [&] { return zeroRan; });
                }
                for (std::size_t t = 1; t < before.size(); ++t) {
                    for (int k = 0; k < 3; ++k)
                        if (rng() % 2) before[t].push_back(rng() % t);
                    EXPECT_EQ(more.add(static_cast<double>(rng() % 50), before[t]), t);
                }
                EXPECT_THROW(more.add(1, {before.size() + 5}), engine::Error);
            },
            [&](std::size_t t, unsigned) {
                for (std::size_t b : before[t])
                    if (!done[b]) early = true;
                ++runs[t];
                done[t] = true;
                if (t == 0) {
                    std::lock_guard lock(m);
                    zeroRan = true;
                    cv.notify_all();
                }
            });
        for (std::size_t t = 0; t < runs.size(); ++t) EXPECT_EQ(runs[t], 1) << t << " on " << threads;
        EXPECT_FALSE(early) << threads;
        EXPECT_TRUE(threads == 1 || zeroBeforeFeedEnded);
    }
}

// The feed fails while task 0 runs and fails too: the feed's error is raised, and task 1, waiting for 0,
// never starts.
TEST(TaskGraph, AFailingFeedStopsTheRunAndItsErrorWins) {
    std::mutex m;
    std::condition_variable cv;
    bool started = false, fed = false;
    std::atomic<bool> oneRan{false};
    try {
        TaskGraph::runFed(
            2,
            [&](TaskGraph::Feed& more) {
                more.add(1);
                more.add(1, {0});
                std::unique_lock lock(m);
                cv.wait_for(lock, std::chrono::seconds(10), [&] { return started; });
                fed = true;
                cv.notify_all();
                throw std::runtime_error("feed");
            },
            [&](std::size_t t, unsigned) {
                if (t == 1) {
                    oneRan = true;
                    return;
                }
                std::unique_lock lock(m);
                started = true;
                cv.notify_all();
                cv.wait_for(lock, std::chrono::seconds(10), [&] { return fed; });
                throw std::runtime_error("task 0");
            });
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "feed");
    }
    EXPECT_FALSE(oneRan);
}

// A task forks pieces: each runs once, on the idle workers as well as on the forking task's thread, and
// the fork returns once all are done. With four threads the four pieces of the one task meet at once,
// which they can only do on four threads; a piece may fork again.
TEST(TaskGraph, ATaskForksPiecesOntoIdleWorkers) {
    for (unsigned threads : {1u, 4u}) {
        TaskGraph g;
        g.add(1);
        g.add(1);
        std::vector<std::atomic<int>> runs(4 * 3);
        std::mutex m;
        std::condition_variable cv;
        int met = 0;
        bool allMet = false;
        std::atomic<unsigned> seen{0};
        g.run(threads, [&](std::size_t task, unsigned) {
            EXPECT_EQ(TaskGraph::threadsHere(), threads);
            if (task == 1) return;
            TaskGraph::fork(4, [&](std::size_t piece) {
                if (threads > 1) {
                    std::unique_lock lock(m);
                    if (++met == 4) allMet = true;
                    cv.notify_all();
                    cv.wait_for(lock, std::chrono::seconds(10), [&] { return allMet; });
                }
                TaskGraph::fork(3, [&](std::size_t sub) { ++runs[piece * 3 + sub]; });
                ++seen;
            });
            EXPECT_EQ(seen, 4u);
        });
        for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], 1) << i << " on " << threads;
        if (threads > 1) {
            EXPECT_TRUE(allMet);
        }
    }
    EXPECT_EQ(TaskGraph::threadsHere(), 1u);
}

// The earliest failing piece's error is raised by the fork, once the pieces started have ended; no piece
// after a failed one starts, so on one thread nothing runs after the first throw.
TEST(TaskGraph, TheEarliestFailingPieceWins) {
    for (unsigned threads : {1u, 2u, 8u}) {
        TaskGraph g;
        g.add(1);
        std::vector<std::atomic<int>> runs(40);
        std::string error;
        g.run(threads, [&](std::size_t, unsigned) {
            try {
                TaskGraph::fork(runs.size(), [&](std::size_t piece) {
                    ++runs[piece];
                    // The later failure comes first on several threads: piece 9 waits for piece 30.
                    if (piece == 9) {
                        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                        while (threads > 1 && runs[30] == 0 && std::chrono::steady_clock::now() < until)
                            std::this_thread::yield();
                        throw engine::Error("piece 9");
                    }
                    if (piece == 30) throw engine::Error("piece 30");
                });
            } catch (const engine::Error& e) {
                error = e.what();
            }
        });
        EXPECT_EQ(error, "piece 9") << threads;
        for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(runs[i], 1) << i << " on " << threads;
        if (threads == 1) {
            for (std::size_t i = 10; i < runs.size(); ++i) EXPECT_EQ(runs[i], 0) << i;
        }
    }
}

TEST(Log, ThreadsWriteThroughOneSinkAtATime) {
    std::vector<std::string> seen;  // no lock of its own: the log serialises the sink
    auto old = engine::log::setSink([&](engine::log::Level, std::string_view m) { seen.emplace_back(m); });
    {
        std::vector<std::jthread> writers;
        for (int w = 0; w < 8; ++w)
            writers.emplace_back([w] {
                for (int i = 0; i < 500; ++i) engine::log::warn("writer " + std::to_string(w));
            });
    }
    engine::log::setSink(old);
    EXPECT_EQ(seen.size(), 8u * 500u);
}
