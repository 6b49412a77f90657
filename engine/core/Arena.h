#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace engine {

// Memory for objects that go together (one decoded message, the rows of one table read): a bump
// allocator whose first block is allocated with the arena itself, so objects that fit take one heap
// allocation; more take blocks of growing size. Nothing is freed before the arena goes, which is when
// the last of its holders is gone. One thread allocates at a time; the holders may be on any thread.
//
// An arena that owns its objects ends those it made when it goes, all in one sweep, and a
// hold kept inside it (a list or handle that lives in its memory) is not counted: that would keep it
// alive forever. Holds from outside are.
class Arena {
public:
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // A new arena with no holder yet; its first block holds `bytes`.
    static Arena* create(std::size_t bytes, bool ownsObjects = false);

    // `align` is a power of two.
    [[gnu::always_inline]] void* allocate(std::size_t bytes, std::size_t align) {
        const std::uintptr_t p = (next_ + align - 1) & ~(std::uintptr_t{align} - 1);
        if (p < next_ || p > end_ || bytes > end_ - p) [[unlikely]]
            return allocateInNewBlock(bytes, align);
        next_ = p + bytes;
        return reinterpret_cast<void*>(p);
    }

    // `n` default-initialized Ts in a row, which the arena ends when it goes; only an arena that owns its
    // objects makes them. `LetGo` ends them in place of their destructor while nothing in the arena's
    // memory has come to own what lies outside it (see markForeign).
    template <class T, void (*LetGo)(T&) noexcept>
    T* makeLetGo(std::size_t n) {
        Made* made = nullptr;
        T* first = madeDefault<T>(n, made);
        keep(made, first, n);
        made->letGo = [](void* p, std::size_t count) noexcept {
            for (std::size_t i = 0; i < count; ++i) LetGo(static_cast<T*>(p)[i]);
        };
        return first;
    }

    // As makeLetGo, for objects that need nothing done while the arena holds nothing foreign; they are
    // destroyed once it does.
    template <class T>
    T* makeLeftAlone(std::size_t n) {
        Made* made = nullptr;
        T* first = madeDefault<T>(n, made);
        keep(made, first, n, foreignOnly_);
        return first;
    }

    // Something in the arena's memory now owns, or may own, what lies outside it (a heap object, a hold
    // on another arena): the objects of makeLetGo are destroyed in full from here on.
    void markForeign() noexcept { foreign_.store(true, std::memory_order_relaxed); }
    bool holdsForeign() const noexcept { return foreign_.load(std::memory_order_relaxed); }

    // One T made from `args` (value-initialized with none), which the arena destroys when it goes; only
    // an arena that owns its objects makes it. A T that throws leaves nothing to
    // destroy.
    template <class T, class... Args>
    T* emplace(Args&&... args) {
        Made* made = nullptr;
        T* object = ::new (static_cast<void*>(space<T>(1, made))) T(std::forward<Args>(args)...);
        keep(made, object, 1);
        return object;
    }

    // Arenas made and not yet gone, in the whole process.
    static std::size_t live() noexcept { return live_.load(std::memory_order_relaxed); }

    bool ownsObjects() const noexcept { return ownsObjects_; }
    // Whether p lies in this arena's memory.
    bool contains(const void* p) const noexcept {
        const auto a = reinterpret_cast<std::uintptr_t>(p);
        return (a >= reinterpret_cast<std::uintptr_t>(this) && a < firstEnd_) || (blocks_ && inLaterBlock(a));
    }

    void retain() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
    void release() noexcept {
        if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
    }

private:
    struct Block {
        Block* previous;
        std::uintptr_t end;
    };
    struct Made {
        void (*destroy)(void*, std::size_t) noexcept;
        void (*letGo)(void*, std::size_t) noexcept;  // in place of destroy while nothing is foreign
        void* objects;
        std::size_t count;
        Made* previous;
    };

    // Room for `n` Ts after the record of them, `made`, which keep() fills once they are made.
    template <class T>
    T* space(std::size_t n, Made*& made) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        constexpr std::size_t align = alignof(T) < alignof(Made) ? alignof(Made) : alignof(T);
        constexpr std::size_t head = (sizeof(Made) + align - 1) / align * align;
        if (n > (std::size_t(-1) - head) / sizeof(T)) throw std::bad_array_new_length();
        made = static_cast<Made*>(allocate(head + n * sizeof(T), align));
        return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(made) + head);
    }
    template <class T>
    T* madeDefault(std::size_t n, Made*& made) {
        T* first = space<T>(n, made);
        for (std::size_t i = 0; i < n; ++i) ::new (static_cast<void*>(first + i)) T;
        return first;
    }
    template <class T>
    void keep(Made* made, T* first, std::size_t n) noexcept {
        keep(made, first, n, made_);
    }
    template <class T>
    void keep(Made* made, T* first, std::size_t n, Made*& list) noexcept {
        made->destroy = [](void* p, std::size_t count) noexcept {
            for (std::size_t i = 0; i < count; ++i) static_cast<T*>(p)[i].~T();
        };
        made->letGo = made->destroy;
        made->objects = first;
        made->count = n;
        made->previous = list;
        list = made;
    }

    Arena(std::uintptr_t begin, std::size_t bytes, bool ownsObjects)
        : next_(begin), end_(begin + bytes), firstEnd_(end_), blockBytes_(bytes), ownsObjects_(ownsObjects) {}
    ~Arena() = default;
    void* allocateInNewBlock(std::size_t bytes, std::size_t align);
    bool inLaterBlock(std::uintptr_t a) const noexcept;
    void destroy() noexcept;

    static inline std::atomic<std::size_t> live_{0};
    std::atomic<std::size_t> refs_{0};
    std::uintptr_t next_;
    std::uintptr_t end_;
    std::uintptr_t firstEnd_;
    std::size_t blockBytes_;
    Block* blocks_ = nullptr;      // the later blocks, last first
    Made* made_ = nullptr;         // the objects made, last first
    Made* foreignOnly_ = nullptr;  // those of makeLeftAlone, destroyed only when foreign
    std::atomic<bool> foreign_{false};
    bool ownsObjects_;
};

}  // namespace engine
