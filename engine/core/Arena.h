#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace engine {

// Memory for objects that go together (one decoded message, the rows of one table read): a bump
// allocator whose first block is allocated with the arena itself, so objects that fit take one heap
// allocation; more take blocks of growing size. Nothing is freed before the arena goes, which is when
// the last Allocator pointing at it is gone (every object and list made in it holds one). One thread
// allocates at a time; the holders may be on any thread.
class Arena {
public:
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // A new arena with no holder yet; its first block holds `bytes`.
    static Arena* create(std::size_t bytes);

    // `align` is a power of two.
    void* allocate(std::size_t bytes, std::size_t align) {
        const std::uintptr_t p = (next_ + align - 1) & ~(std::uintptr_t{align} - 1);
        if (p < next_ || p > end_ || bytes > end_ - p) [[unlikely]]
            return allocateInNewBlock(bytes, align);
        next_ = p + bytes;
        return reinterpret_cast<void*>(p);
    }

    // Arenas made and not yet gone, in the whole process.
    static std::size_t live() noexcept { return live_.load(std::memory_order_relaxed); }

    void retain() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
    void release() noexcept {
        if (batch_ && batch_->arena_ == this) {
            ++batch_->releases_;
            return;
        }
        releaseMany(1);
    }

    // While one lives, this thread's releases of `arena` are summed and made in one step when it goes;
    // the caller holds the arena beyond it (as an object does while its members are destroyed). One
    // made while another for the same arena lives does nothing.
    class Batch {
    public:
        explicit Batch(Arena* arena) noexcept : arena_(arena), outer_(batch_) {
            if (outer_ && outer_->arena_ == arena)
                arena_ = nullptr;
            else
                batch_ = this;
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() {
            if (!arena_) return;
            batch_ = outer_;
            if (releases_ > 0) arena_->releaseMany(releases_);
        }

    private:
        friend class Arena;
        Arena* arena_;
        Batch* outer_;
        std::size_t releases_ = 0;
    };

    // Holds counted in one step for the holders the allocating thread is about to make, before the
    // arena is seen by any other thread: retainPrepaid() takes one without touching the count (or
    // retains once they are gone), refund() gives back those not taken. Only the allocating thread
    // calls these, and it refunds before the arena is handed on.
    void prepay(std::size_t holders) noexcept {
        refs_.fetch_add(holders, std::memory_order_relaxed);
        prepaid_ += holders;
    }
    void retainPrepaid() noexcept {
        if (prepaid_ > 0)
            --prepaid_;
        else
            retain();
    }
    void refund() noexcept {
        const std::size_t n = prepaid_;
        prepaid_ = 0;
        if (n > 0) releaseMany(n);
    }

private:
    struct Block {
        Block* previous;
    };

    Arena(std::uintptr_t begin, std::size_t bytes) : next_(begin), end_(begin + bytes), blockBytes_(bytes) {}
    ~Arena() = default;
    void* allocateInNewBlock(std::size_t bytes, std::size_t align);
    void releaseMany(std::size_t n) noexcept {
        if (refs_.fetch_sub(n, std::memory_order_acq_rel) == n) destroy();
    }
    void destroy() noexcept;

    static inline std::atomic<std::size_t> live_{0};
    static constinit inline thread_local Batch* batch_ = nullptr;
    std::atomic<std::size_t> refs_{0};
    std::uintptr_t next_;
    std::uintptr_t end_;
    std::size_t blockBytes_;
    Block* blocks_ = nullptr;  // the later blocks, last first
    std::size_t prepaid_ = 0;
};

}  // namespace engine
