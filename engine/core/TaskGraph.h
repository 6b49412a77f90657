#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

// Tasks with a cost and "runs after" links, run on a few threads. A task may only wait for tasks added
// before it, so the order of adding is always a valid serial order, and it decides which error wins.
class TaskGraph {
public:
    using Run = std::function<void(std::size_t task, unsigned worker)>;

    // Adds a task; its cost (any unit) ranks it: the costliest chain of tasks starts first. Returns its id.
    std::size_t add(double cost);
    // `task` starts only once `before` has finished; `before` must be an earlier task.
    void after(std::size_t task, std::size_t before);
    std::size_t size() const { return tasks_.size(); }

    // Runs every task as `run(task, worker)` on up to `threads` threads, the caller's among them
    // (workers 0 to threads - 1; the caller is 0). When a task throws, no later task starts; earlier
    // ones still run, as one of them may fail too, and once every thread is done the exception of the
    // earliest failing task is rethrown. With one thread the tasks run in order on the caller.
    void run(unsigned threads, const Run& run) const;

    struct Runner;  // the tasks of one run on several threads
    // Adds tasks to a run that is under way (runFed): each may start as soon as the tasks it waits for
    // have finished, which must have been added before it.
    class Feed {
    public:
        std::size_t add(double cost, std::initializer_list<std::size_t> after = {}) {
            return add(cost, std::vector<std::size_t>(after));
        }
        std::size_t add(double cost, const std::vector<std::size_t>& after);

    private:
        friend class TaskGraph;
        explicit Feed(Runner& runner) : runner_(runner) {}
        Runner& runner_;
    };
    // As run(), for tasks that `feed` adds while the run goes on: `feed(more)` runs on the caller while the
    // other threads run what it has added (ranked by their own cost), and once it returns the caller
    // works too. When `feed` throws, no task starts after, and once the started ones end its exception
    // is rethrown (before any task's). With one thread, the feed runs first and then the tasks in order.
    static void runFed(unsigned threads, const std::function<void(Feed& more)>& feed, const Run& run);

    // Runs `piece(i)` for every i below `pieces`. Called from a task of run() on several threads, the
    // pieces go to the workers that are idle (before any task that is ready) and to the caller, which
    // runs only its own pieces until all are done; anywhere else they run in order on the caller. Once a
    // piece throws, no later piece starts, and the exception of the earliest failing piece is rethrown
    // after the started ones end.
    static void fork(std::size_t pieces, const std::function<void(std::size_t piece)>& piece);
    // The threads of the run whose task calls this, or 1 outside a run on several threads.
    static unsigned threadsHere();

    struct Pool;  // the state of a run on several threads

private:
    struct Task {
        double cost = 0;
        std::size_t waitsFor = 0;
        std::vector<std::size_t> next;
    };
    std::vector<Task> tasks_;
};

}  // namespace engine
