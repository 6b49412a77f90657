#include "engine/core/TaskGraph.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <span>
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

// The state of one run on several threads: the ready tasks and the pieces forked by running tasks.
struct TaskGraph::Pool {
    struct Group {
        const std::function<void(std::size_t)>* piece;
        std::size_t count;
        std::size_t next = 0;    // the first piece not started
        std::size_t active = 0;  // started and not ended
        std::size_t failed;      // the earliest failing piece so far
        std::exception_ptr error;
    };

    std::mutex m;
    std::condition_variable changed;
    std::vector<Group*> groups;  // forked by running tasks, in the order of forking
    unsigned threads = 1;

    // A piece to start, from `only` or else from any group; false when there is none.
    bool take(Group* only, Group*& group, std::size_t& index) {
        for (Group* g : only ? std::span<Group* const>(&only, 1) : std::span<Group* const>(groups)) {
            if (g->next < g->count && g->next <= g->failed) {
                group = g;
                index = g->next++;
                ++g->active;
                return true;
            }
        }
        return false;
    }
    bool hasPiece() const {
        for (const Group* g : groups)
            if (g->next < g->count && g->next <= g->failed) return true;
        return false;
    }
    // Runs the piece with `lock` released.
    void runPiece(Group& g, std::size_t index, std::unique_lock<std::mutex>& lock) {
        lock.unlock();
        std::exception_ptr thrown;
        try {
            (*g.piece)(index);
        } catch (...) {
            thrown = std::current_exception();
        }
        lock.lock();
        --g.active;
        if (thrown && index < g.failed) {
            g.failed = index;
            g.error = thrown;
        }
        changed.notify_all();
    }
};

namespace {
thread_local TaskGraph::Pool* currentPool = nullptr;

// Sets the pool of this thread for a scope.
class PoolScope {
public:
    explicit PoolScope(TaskGraph::Pool* pool) : previous_(currentPool) { currentPool = pool; }
    ~PoolScope() { currentPool = previous_; }
    PoolScope(const PoolScope&) = delete;
    PoolScope& operator=(const PoolScope&) = delete;

private:
    TaskGraph::Pool* previous_;
};
}  // namespace

unsigned TaskGraph::threadsHere() {
    if (!currentPool) return 1;
    std::lock_guard lock(currentPool->m);
    return currentPool->threads;
}

void TaskGraph::fork(std::size_t pieces, const std::function<void(std::size_t)>& piece) {
    Pool* pool = currentPool;
    if (!pool || pieces <= 1) {
        for (std::size_t i = 0; i < pieces; ++i) piece(i);
        return;
    }
    Pool::Group group{&piece, pieces, 0, 0, pieces, {}};
    std::unique_lock lock(pool->m);
    pool->groups.push_back(&group);
    pool->changed.notify_all();
    for (;;) {
        Pool::Group* g = nullptr;
        std::size_t index = 0;
        if (pool->take(&group, g, index)) {
            pool->runPiece(group, index, lock);
            continue;
        }
        if (group.active == 0) break;
        pool->changed.wait(lock);
    }
    pool->groups.erase(std::find(pool->groups.begin(), pool->groups.end(), &group));
    lock.unlock();
    if (group.error) std::rethrow_exception(group.error);
}

// The ready tasks of a run, a heap by rank, and the count of unfinished tasks each one waits for.
struct TaskGraph::Runner {
    Pool pool;
    std::vector<Task> tasks;
    std::vector<double> rank;
    std::vector<std::size_t> waits;
    std::vector<bool> finished;
    std::vector<std::size_t> ready;
    std::size_t running = 0;
    std::size_t failed = SIZE_MAX;  // the earliest failing task so far
    std::exception_ptr error;
    bool feeding = false;  // tasks may still be added
    bool stopped = false;  // the feed failed: no task starts

    bool lower(std::size_t a, std::size_t b) const { return rank[a] != rank[b] ? rank[a] < rank[b] : a > b; }
    void makeReady(std::size_t t) {
        ready.push_back(t);
        std::push_heap(ready.begin(), ready.end(),
                       [this](std::size_t a, std::size_t b) { return lower(a, b); });
    }
    std::size_t takeReady() {
        std::pop_heap(ready.begin(), ready.end(),
                      [this](std::size_t a, std::size_t b) { return lower(a, b); });
        const std::size_t t = ready.back();
        ready.pop_back();
        return t;
    }

    // A task after a failed one never starts, so neither do the tasks waiting for it: the work ends when
    // nothing is ready, nothing runs and nothing more comes. The pieces of running tasks go first: their
    // task waits for them.
    void work(unsigned worker, const Run& run) {
        PoolScope scope(&pool);
        std::unique_lock lock(pool.m);
        for (;;) {
            pool.changed.wait(
                lock, [&] { return pool.hasPiece() || !ready.empty() || (running == 0 && !feeding); });
            Pool::Group* g = nullptr;
            std::size_t index = 0;
            if (pool.take(nullptr, g, index)) {
                pool.runPiece(*g, index, lock);
                continue;
            }
            if (ready.empty()) return;
            const std::size_t t = takeReady();
            if (t > failed || stopped) continue;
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
            finished[t] = true;
            if (thrown) {
                if (t < failed) {
                    failed = t;
                    error = thrown;
                }
            } else {
                for (std::size_t s : tasks[t].next)
                    if (--waits[s] == 0) makeReady(s);
            }
            pool.changed.notify_all();
        }
    }

    // Starts the helpers, runs `first` on the caller and then the caller's share of the work.
    void start(unsigned threads, const Run& run, const std::function<void()>& first) {
        std::vector<std::jthread> helpers;
        helpers.reserve(threads - 1);
        for (unsigned w = 1; w < threads; ++w) {
            try {
                helpers.emplace_back([this, &run, w] { work(w, run); });
            } catch (const std::system_error&) {
                break;  // fewer threads than asked for: the caller and those started do it all
            }
        }
        {
            std::lock_guard lock(pool.m);
            pool.threads = static_cast<unsigned>(helpers.size() + 1);
        }
        if (first) first();
        work(0, run);
        for (auto& h : helpers) h.join();
    }
};

std::size_t TaskGraph::Feed::add(double cost, const std::vector<std::size_t>& after) {
    Runner& r = runner_;
    std::lock_guard lock(r.pool.m);
    const std::size_t t = r.tasks.size();
    for (std::size_t before : after)
        if (before >= t)
            throw Error("TaskGraph: task " + std::to_string(t) + " cannot wait for task " +
                        std::to_string(before));
    r.tasks.push_back({cost, 0, {}});
    r.rank.push_back(cost);
    r.finished.push_back(false);
    std::size_t waits = 0;
    for (std::size_t before : after)
        if (!r.finished[before]) {
            r.tasks[before].next.push_back(t);
            ++waits;
        }
    r.waits.push_back(waits);
    if (waits == 0) {
        r.makeReady(t);
        r.pool.changed.notify_all();
    }
    return t;
}

void TaskGraph::run(unsigned threads, const Run& run) const {
    const std::size_t n = tasks_.size();
    threads = std::max(threads, 1u);
    if (threads <= 1 || n == 0) {
        for (std::size_t t = 0; t < n; ++t) run(t, 0);
        return;
    }

    // Each task's rank is the cost of the costliest chain it starts; links only point forward, so one
    // backward pass finds them all.
    Runner r;
    r.tasks = tasks_;
    r.rank.resize(n);
    for (std::size_t t = n; t-- > 0;) {
        double longest = 0;
        for (std::size_t s : tasks_[t].next) longest = std::max(longest, r.rank[s]);
        r.rank[t] = tasks_[t].cost + longest;
    }
    r.waits.resize(n);
    r.finished.assign(n, false);
    for (std::size_t t = 0; t < n; ++t)
        if ((r.waits[t] = tasks_[t].waitsFor) == 0) r.makeReady(t);
    r.pool.threads = threads;
    r.start(threads, run, {});
    if (r.error) std::rethrow_exception(r.error);
}

void TaskGraph::runFed(unsigned threads, const std::function<void(Feed&)>& feed, const Run& run) {
    threads = std::max(threads, 1u);
    Runner r;
    r.feeding = true;
    Feed more(r);
    std::exception_ptr fed;
    auto feedAll = [&] {
        try {
            feed(more);
        } catch (...) {
            fed = std::current_exception();
        }
        std::lock_guard lock(r.pool.m);
        r.feeding = false;
        if (fed) r.stopped = true;
        r.pool.changed.notify_all();
    };
    r.pool.threads = threads;
    if (threads <= 1) {
        // Everything on the caller: the feed first, then the tasks in order.
        feedAll();
        if (fed) std::rethrow_exception(fed);
        for (std::size_t t = 0; t < r.tasks.size(); ++t) run(t, 0);
        return;
    }
    r.start(threads, run, feedAll);
    if (fed) std::rethrow_exception(fed);
    if (r.error) std::rethrow_exception(r.error);
}

}  // namespace engine
