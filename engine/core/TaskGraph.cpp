#include "engine/core/TaskGraph.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/Error.h"

namespace engine {

std::size_t TaskGraph::add(double cost) {
    tasks_.push_back({cost, 0, {}});
    return tasks_.size() - 1;
}

void TaskGraph::after(std::size_t task, std::size_t before) {
    if (task >= tasks_.size() || before >= task)
        throw Error("TaskGraph: task " + std::to_string(task) + " cannot wait for task " +
                    std::to_string(before));
    tasks_[before].next.push_back(task);
    ++tasks_[task].waitsFor;
}

void TaskGraph::run(unsigned threads, const Run& run) const {
    const std::size_t n = tasks_.size();
    threads = static_cast<unsigned>(std::min<std::size_t>(std::max(threads, 1u), n));
    if (threads <= 1) {
        for (std::size_t t = 0; t < n; ++t) run(t, 0);
        return;
    }

    // Each task's rank is the cost of the costliest chain it starts; links only point forward, so one
    // backward pass finds them all.
    std::vector<double> rank(n);
    for (std::size_t t = n; t-- > 0;) {
        double longest = 0;
        for (std::size_t s : tasks_[t].next) longest = std::max(longest, rank[s]);
        rank[t] = tasks_[t].cost + longest;
    }
    auto lower = [&](std::size_t a, std::size_t b) { return rank[a] != rank[b] ? rank[a] < rank[b] : a > b; };

    std::mutex m;
    std::condition_variable changed;
    std::vector<std::size_t> ready;  // a heap by rank
    std::vector<std::size_t> waits(n);
    for (std::size_t t = 0; t < n; ++t)
        if ((waits[t] = tasks_[t].waitsFor) == 0) ready.push_back(t);
    std::make_heap(ready.begin(), ready.end(), lower);
    std::size_t running = 0;
    std::size_t failed = n;  // the earliest failing task so far
    std::exception_ptr error;

    // A task after a failed one never starts, so neither do the tasks waiting for it: the work ends when
    // nothing is ready and nothing runs.
    auto work = [&](unsigned worker) {
        std::unique_lock lock(m);
        for (;;) {
            changed.wait(lock, [&] { return !ready.empty() || running == 0; });
            if (ready.empty()) return;
            std::pop_heap(ready.begin(), ready.end(), lower);
            const std::size_t t = ready.back();
            ready.pop_back();
            if (t > failed) continue;
            ++running;
            lock.unlock();
            std::exception_ptr thrown;
            try {
                run(t, worker);
            } catch (...) {
                thrown = std::current_exception();
            }
            lock.lock();
            --running;
            if (thrown) {
                if (t < failed) {
                    failed = t;
                    error = thrown;
                }
            } else {
                for (std::size_t s : tasks_[t].next)
                    if (--waits[s] == 0) {
                        ready.push_back(s);
                        std::push_heap(ready.begin(), ready.end(), lower);
                    }
            }
            changed.notify_all();
        }
    };

    std::vector<std::jthread> helpers;
    helpers.reserve(threads - 1);
    for (unsigned w = 1; w < threads; ++w) {
        try {
            helpers.emplace_back(work, w);
        } catch (const std::system_error&) {
            break;  // fewer threads than asked for: the caller and those started do it all
        }
    }
    work(0);
    for (auto& h : helpers) h.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace engine
