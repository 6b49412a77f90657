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

void TaskGraph::run(unsigned threads, const Run& run) const {
    const std::size_t n = tasks_.size();
    threads = std::max(threads, 1u);
    if (threads <= 1 || n == 0) {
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

    Pool pool;
    pool.threads = threads;
    std::mutex& m = pool.m;
    std::condition_variable& changed = pool.changed;
    std::vector<std::size_t> ready;  // a heap by rank
    std::vector<std::size_t> waits(n);
    for (std::size_t t = 0; t < n; ++t)
        if ((waits[t] = tasks_[t].waitsFor) == 0) ready.push_back(t);
    std::make_heap(ready.begin(), ready.end(), lower);
    std::size_t running = 0;
    std::size_t failed = n;  // the earliest failing task so far
    std::exception_ptr error;

    // A task after a failed one never starts, so neither do the tasks waiting for it: the work ends when
    // nothing is ready and nothing runs. The pieces of running tasks go first: their task waits for them.
    auto work = [&](unsigned worker) {
        PoolScope scope(&pool);
        std::unique_lock lock(m);
        for (;;) {
            changed.wait(lock, [&] { return pool.hasPiece() || !ready.empty() || running == 0; });
            Pool::Group* g = nullptr;
            std::size_t index = 0;
            if (pool.take(nullptr, g, index)) {
                pool.runPiece(*g, index, lock);
                continue;
            }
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
    {
        std::lock_guard lock(m);
        pool.threads = static_cast<unsigned>(helpers.size() + 1);
    }
    work(0);
    for (auto& h : helpers) h.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace engine
