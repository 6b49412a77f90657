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
        if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
    }

private:
    struct Block {
        Block* previous;
    };

    Arena(std::uintptr_t begin, std::size_t bytes) : next_(begin), end_(begin + bytes), blockBytes_(bytes) {}
    ~Arena() = default;
    void* allocateInNewBlock(std::size_t bytes, std::size_t align);
    void destroy() noexcept;

    static inline std::atomic<std::size_t> live_{0};
    std::atomic<std::size_t> refs_{0};
    std::uintptr_t next_;
    std::uintptr_t end_;
    std::size_t blockBytes_;
    Block* blocks_ = nullptr;  // the later blocks, last first
};

}  // namespace engine
