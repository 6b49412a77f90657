#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "client/com/net/FieldVisitor.h"
#include "client/com/net/TypeName.h"
#include "client/com/net/wire/Field.h"
#include "client/com/net/wire/Int.h"
#include "client/com/net/wire/Ptr.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/ByteView.h"
#include "engine/core/Allocator.h"
#include "engine/core/Error.h"

// Generic writing, reading and visiting of a class's `fields` list. Every wire form lives here,
// so serialize and deSerialize are symmetric by construction.
namespace com::net::wire {

// The most elements a list can carry: its count is read as a signed 16-bit number.
inline constexpr std::size_t maxListSize = 32767;

template <class T>
struct IsInt : std::false_type {};
template <int B, bool S>
struct IsInt<Int<B, S>> : std::true_type {};

template <class T>
struct IsArenaList : std::false_type {};
template <class E>
struct IsArenaList<std::vector<E, engine::Allocator<E>>> : std::true_type {};

template <class T>
struct IsPtr : std::false_type {};
template <class T>
struct IsPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPtr<Ptr<T>> : std::true_type {};
// A handle whose objects a decode makes in the message's arena.
template <class T>
struct IsArenaPtr : std::false_type {};
template <class T>
struct IsArenaPtr<Ptr<T>> : std::true_type {};

template <class T, std::size_t I>
using FieldMember = typename std::tuple_element_t<I, std::remove_cvref_t<decltype(T::fields)>>::Member;

// The fewest wire bytes of a value of type M, and of all the fields of a T.
template <class M>
constexpr std::size_t leastBytesOf();
template <class T>
constexpr std::size_t leastFieldBytes() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return (std::size_t{0} + ... + leastBytesOf<FieldMember<T, I>>());
    }
    (std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(T::fields)>>>());
}
template <class M>
constexpr std::size_t leastBytesOf() {
    if constexpr (IsInt<M>::value)
        return M::bytes;
    else if constexpr (IsPtr<M>::value)
        return leastFieldBytes<typename M::element_type>();
    else
        return 2;  // a text's length or a list's count
}

template <class V>
constexpr std::size_t fieldCount() {
    return std::tuple_size_v<std::remove_cvref_t<decltype(V::fields)>>;
}
// Whether every field of a V is a number.
template <class V>
constexpr bool numbersOnly() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return (true && ... && IsInt<FieldMember<V, I>>::value);
    }
    (std::make_index_sequence<fieldCount<V>()>());
}

// Whether destroying a V does nothing: its fields are all numbers and it holds nothing else (DataBase
// holds only its vtable), so the arena need not destroy the copies it makes.
template <class V>
constexpr bool destroysNothing() {
    constexpr std::size_t bytes = sizeof(void*) + fieldCount<V>() * sizeof(std::int32_t);
    return numbersOnly<V>() && sizeof(V) == (bytes + alignof(V) - 1) / alignof(V) * alignof(V);
}

template <class V>
void letGo(V& v) noexcept;
// The end of a member of `size` and `align` placed after `end`.
constexpr std::size_t placedAfter(std::size_t end, std::size_t size, std::size_t align) {
    return (end + align - 1) / align * align + size;
}
template <class V, std::size_t... I>
constexpr bool letGoDoesNothingOf(std::index_sequence<I...>) {
    std::size_t end = sizeof(void*);  // after DataBase's vtable
    ((end = placedAfter(end, sizeof(FieldMember<V, I>), alignof(FieldMember<V, I>))), ...);
    return (true && ... && (IsInt<FieldMember<V, I>>::value || IsArenaList<FieldMember<V, I>>::value)) &&
           sizeof(V) == placedAfter(end, 0, alignof(V));
}
// Whether letGo does nothing to a V: its fields are numbers and lists alone, and it holds nothing else.
template <class V>
constexpr bool letGoDoesNothing() {
    return letGoDoesNothingOf<V>(std::make_index_sequence<fieldCount<V>()>());
}
// Makes n Vs for a decode in its arena, which lets them go as letGo says.
template <class V>
V* makeDecoded(engine::Arena* arena, std::size_t n) {
    if constexpr (letGoDoesNothing<V>())
        return arena->makeLeftAlone<V>(n);
    else
        return arena->makeLetGo<V, letGo<V>>(n);
}

// Allocates a decoded message with its control block in its arena, which it holds from its allocation
// to its deallocation, once; the value objects and lists in the arena hold nothing (see Arena).
template <class T>
class MessageAllocator {
public:
    using value_type = T;

    explicit MessageAllocator(engine::Arena* arena) noexcept : arena_(arena) {}
    template <class U>
    MessageAllocator(const MessageAllocator<U>& other) noexcept : arena_(other.arena()) {}

    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        void* p = arena_->allocate(n * sizeof(T), alignof(T));
        arena_->retain();
        return static_cast<T*>(p);
    }
    void deallocate(T*, std::size_t) noexcept { arena_->release(); }
    // Default-initialized: every member starts from its own initializer (numbers at 0), so the
    // zeroing of value-initialization is spared.
    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    // Its lists are let go while the arena holds nothing foreign, as its value objects are.
    template <class U>
    void destroy(U* p) noexcept {
        if (arena_->holdsForeign())
            std::destroy_at(p);
        else
            letGo(*p);
    }

    engine::Arena* arena() const noexcept { return arena_; }
    template <class U>
    bool operator==(const MessageAllocator<U>& other) const noexcept {
        return arena_ == other.arena();
    }

private:
    engine::Arena* arena_;
};

template <class T, std::size_t I, std::size_t... K>
[[gnu::always_inline]] inline void readIntRun(const std::uint8_t* p, T& obj, std::index_sequence<K...>);
template <class T>
void writeValue(engine::ByteArray& out, const T& v);
template <class In, class T>
void readValue(In& in, T& v, engine::Arena* arena);
template <class T>
void writeFields(engine::ByteArray& out, const T& obj);
template <class T, class In>
void readFields(In& in, T& obj, engine::Arena* arena = nullptr);

template <int B, bool S>
void writeInt(engine::ByteArray& out, Int<B, S> v) {
    if constexpr (B == 1)
        out.writeU8(static_cast<std::uint8_t>(v.value));
    else if constexpr (B == 2)
        out.writeU16(static_cast<std::uint16_t>(v.value));
    else
        out.writeI32(v.value);
}

template <class In, int B, bool S>
void readInt(In& in, Int<B, S>& v) {
    if constexpr (B == 1)
        v.value = S ? std::int32_t{in.readI8()} : std::int32_t{in.readU8()};
    else if constexpr (B == 2)
        v.value = S ? std::int32_t{in.readI16()} : std::int32_t{in.readU16()};
    else
        v.value = in.readI32();
}

// A big-endian number of the width at p, as readInt reads it.
template <int B, bool S>
std::int32_t intAt(const std::uint8_t* p) {
    if constexpr (B == 1)
        return S ? std::int32_t{static_cast<std::int8_t>(p[0])} : std::int32_t{p[0]};
    else if constexpr (B == 2) {
        const auto v = static_cast<std::uint16_t>((p[0] << 8) | p[1]);
        return S ? std::int32_t{static_cast<std::int16_t>(v)} : std::int32_t{v};
    } else
        return static_cast<std::int32_t>((std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                                         (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]});
}

template <class T>
void writeValue(engine::ByteArray& out, const T& v) {
    if constexpr (IsInt<T>::value) {
        writeInt(out, v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.size() > 65535)
            throw engine::Error("text of " + std::to_string(v.size()) + " bytes exceeds 65535");
        out.writeUTF(v);
    } else if constexpr (IsPtr<T>::value) {
        if (!v) throw engine::Error("empty element");
        writeFields(out, *v);
    } else {
        static_assert(sizeof(T) == 0, "not a wire form");
    }
}

template <class E, class A>
void writeValue(engine::ByteArray& out, const std::vector<E, A>& list) {
    static_assert(IsInt<E>::value || IsPtr<E>::value, "lists hold numbers or value objects");
    if (list.size() > maxListSize)
        throw engine::Error("list of " + std::to_string(list.size()) + " elements exceeds 32767");
    out.writeU16(static_cast<std::uint16_t>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            writeValue(out, list[i]);
        } catch (const engine::Error& e) {
            throw engine::Error("[" + std::to_string(i) + "]: " + e.what());
        }
    }
}

template <class In, class T>
[[gnu::always_inline]] inline void readValue(In& in, T& v, engine::Arena* arena) {
    if constexpr (IsInt<T>::value) {
        readInt(in, v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if constexpr (requires { in.readUTFView(); }) {
            const std::string_view text = in.readUTFView();
            if (arena) {
                // A decode reads into new objects, whose texts are empty till now: such a text holds
                // nothing and is replaced without its destructor.
                std::construct_at(&v, text.data(), text.size());
            } else {
                v.assign(text);
            }
        } else {
            v = in.readUTF();
        }
    } else if constexpr (IsPtr<T>::value) {
        using E = typename T::element_type;
        if constexpr (IsArenaPtr<T>::value) {
            if (arena) {
                E* e = makeDecoded<E>(arena, 1);
                std::destroy_at(&v);
                std::construct_at(&v, e, arena);
                readFields(in, *e, arena);
                return;
            }
        }
        // An object on the heap keeps its lists on the heap too: a list is made in an arena only in
        // the arena's memory, where it holds nothing.
        auto e = std::make_shared<E>();
        readFields(in, *e, nullptr);
        v = std::move(e);
    } else {
        static_assert(sizeof(T) == 0, "not a wire form");
    }
}

// The error of a list's element i.
[[noreturn, gnu::cold, gnu::noinline]] inline void throwAt(std::size_t i, const engine::Error& e) {
    throw engine::Error("[" + std::to_string(i) + "]: " + e.what());
}

template <class In, class E, class A>
void readListElements(In& in, std::vector<E, A>& list, std::size_t n, engine::Arena* arena);

template <class In, class E, class A>
void readValue(In& in, std::vector<E, A>& list, engine::Arena* arena) {
    static_assert(IsInt<E>::value || IsPtr<E>::value, "lists hold numbers or value objects");
    constexpr bool inArenas = std::is_same_v<A, engine::Allocator<E>>;
    const int count = in.readI16();
    if (count <= 0) {  // a negative count gives an empty list
        if constexpr (inArenas) {
            // In the arena, so that what the game adds to it later is there too (see letGo).
            if (arena) {
                std::construct_at(&list, A::lent(arena));
                return;
            }
        }
        list.clear();
        return;
    }
    const auto n = static_cast<std::size_t>(count);
    if constexpr (inArenas) {
        if (arena) {
            // A decode reads into new objects, whose lists are empty and on the heap till now: such a
            // list holds nothing and is replaced without its destructor. One whose bytes are all there
            // is made at its size in the arena at once and its elements written in place; the lent
            // allocator's copies hold nothing.
            if constexpr (IsInt<E>::value) {
                if (n * E::bytes <= in.bytesAvailable()) {
                    // Filled with the first, so that the rest are written once.
                    const std::uint8_t* p = in.readSpan(n * E::bytes).data();
                    std::construct_at(&list, n, E(intAt<E::bytes, E::isSigned>(p)), A::lent(arena));
                    E* out = list.data();
                    for (std::size_t i = 1; i < n; ++i)
                        out[i].value = intAt<E::bytes, E::isSigned>(p + i * E::bytes);
                    return;
                }
            } else if constexpr (IsArenaPtr<E>::value) {
                using V = typename E::element_type;
                constexpr std::size_t least = leastFieldBytes<V>();
                if (least > 0 && n * least <= in.bytesAvailable()) {
                    if constexpr (destroysNothing<V>()) {
                        // Rows of numbers of the same bytes, all there: each element is made, read and
                        // handed out in one pass, and nothing needs destroying.
                        const std::uint8_t* p = in.readSpan(n * least).data();
                        V* objects = static_cast<V*>(arena->allocate(n * sizeof(V), alignof(V)));
                        std::construct_at(&list, n, A::lent(arena));
                        E* handles = list.data();
                        for (std::size_t i = 0; i < n; ++i, p += least) {
                            V* v = ::new (static_cast<void*>(objects + i)) V;
                            readIntRun<V, 0>(p, *v, std::make_index_sequence<fieldCount<V>()>());
                            std::construct_at(handles + i, v, arena, typename E::InArena{});
                        }
                        return;
                    }
                    // The bytes can hold every element: they are made in one step, in a row, and are
                    // the arena's from here whether their fields read or not. Their handles lie in the
                    // arena and take no count; the default ones they replace hold nothing.
                    V* objects = makeDecoded<V>(arena, n);
                    std::construct_at(&list, n, A::lent(arena));
                    E* handles = list.data();
                    for (std::size_t i = 0; i < n; ++i)
                        std::construct_at(handles + i, objects + i, arena, typename E::InArena{});
                    if constexpr (numbersOnly<V>()) {
                        // Every element is a row of numbers of the same bytes, all there.
                        const std::uint8_t* p = in.readSpan(n * least).data();
                        for (std::size_t i = 0; i < n; ++i, p += least)
                            readIntRun<V, 0>(p, objects[i], std::make_index_sequence<fieldCount<V>()>());
                        return;
                    }
                    std::size_t i = 0;
                    try {
                        for (; i < n; ++i) readFields(in, objects[i], arena);
                    } catch (const engine::Error& e) {
                        list.clear();
                        throwAt(i, e);
                    }
                    return;
                }
            }
            std::construct_at(&list, A::lent(arena));
        }
    }
    readListElements(in, list, n, arena);
}

// The elements of a list of n, one by one: off the arena, or with bytes short of the count.
template <class In, class E, class A>
[[gnu::noinline]] void readListElements(In& in, std::vector<E, A>& list, std::size_t n,
                                        engine::Arena* arena) {
    constexpr bool inArenas = std::is_same_v<A, engine::Allocator<E>>;
    list.clear();
    if constexpr (IsInt<E>::value) {
        if (n * E::bytes <= in.bytesAvailable()) {
            const std::uint8_t* p = in.readSpan(n * E::bytes).data();
            list.reserve(n);
            for (std::size_t i = 0; i < n; ++i, p += E::bytes)
                list.push_back(E(intAt<E::bytes, E::isSigned>(p)));
            return;
        }
    }
    // Grow as elements arrive, so a large count in a short payload allocates little.
    list.reserve(std::min(n, in.bytesAvailable()));
    for (std::size_t i = 0; i < n; ++i) {
        try {
            if constexpr (IsArenaPtr<E>::value && inArenas) {
                using V = typename E::element_type;
                if (arena) {
                    // The object is the arena's from here, whether its fields read or not.
                    V* e = makeDecoded<V>(arena, 1);
                    list.emplace_back(e, arena);
                    readFields(in, *e, arena);
                    continue;
                }
            }
            readValue(in, list.emplace_back(), arena);
        } catch (const engine::Error& e) {
            list.clear();
            throwAt(i, e);
        }
    }
}

// Calls f(name, member) for every wire field of obj, in wire order.
template <class T, class F>
void forEachField(T& obj, F&& f) {
    using C = std::remove_const_t<T>;
    std::apply([&](const auto&... field) { (f(field.name, obj.*(field.member)), ...); }, C::fields);
}

// Ends a decoded object in an arena that holds nothing foreign: its lists lie in the arena and own
// nothing outside it (their handles are the arena's, see Ptr), so they are forgotten, not destroyed;
// the rest, texts among them, is destroyed.
template <class V>
void letGo(V& v) noexcept {
    forEachField(v, [](std::string_view, auto& member) {
        if constexpr (IsArenaList<std::remove_cvref_t<decltype(member)>>::value) std::construct_at(&member);
    });
    std::destroy_at(&v);
}

template <class T>
void writeFields(engine::ByteArray& out, const T& obj) {
    forEachField(obj, [&](std::string_view name, const auto& member) {
        try {
            writeValue(out, member);
        } catch (const engine::Error& e) {
            throw engine::Error(std::string(typeName<T>()) + "." + std::string(name) + ": " + e.what());
        }
    });
}

template <class T, std::size_t I>
constexpr bool isIntField() {
    if constexpr (I < std::tuple_size_v<std::remove_cvref_t<decltype(T::fields)>>)
        return IsInt<FieldMember<T, I>>::value;
    else
        return false;
}

// The number fields from I on, back to back, and their wire bytes.
template <class T, std::size_t I>
constexpr std::size_t intRunLength() {
    if constexpr (isIntField<T, I>())
        return 1 + intRunLength<T, I + 1>();
    else
        return 0;
}
template <class T, std::size_t I, std::size_t... K>
constexpr std::size_t intRunBytes(std::index_sequence<K...>) {
    return (std::size_t{0} + ... + FieldMember<T, I + K>::bytes);
}

// The error of field `name` of a T.
template <class T>
[[noreturn, gnu::cold, gnu::noinline]] void throwIn(std::string_view name, const engine::Error& e) {
    throw engine::Error(std::string(typeName<T>()) + "." + std::string(name) + ": " + e.what());
}

template <class T, std::size_t I, class In>
[[gnu::always_inline]] inline void readField(In& in, T& obj, engine::Arena* arena) {
    const auto& field = std::get<I>(T::fields);
    try {
        readValue(in, obj.*(field.member), arena);
    } catch (const engine::Error& e) {
        throwIn<T>(field.name, e);
    }
}

template <class T, std::size_t I, std::size_t... K>
[[gnu::always_inline]] inline void readIntRun(const std::uint8_t* p, T& obj, std::index_sequence<K...>) {
    std::size_t offset = 0;
    (
        [&] {
            using M = FieldMember<T, I + K>;
            (obj.*(std::get<I + K>(T::fields).member)).value = intAt<M::bytes, M::isSigned>(p + offset);
            offset += M::bytes;
        }(),
        ...);
}

template <class T, std::size_t I, class In>
void readFieldsFrom(In& in, T& obj, engine::Arena* arena) {
    using C = std::remove_const_t<T>;
    if constexpr (I < std::tuple_size_v<std::remove_cvref_t<decltype(C::fields)>>) {
        if constexpr (isIntField<C, I>()) {
            // A run of numbers is checked for length once and read straight from the bytes; a payload
            // that ends inside it is read field by field, to name the field it ends in.
            constexpr std::size_t n = intRunLength<C, I>();
            constexpr std::size_t bytes = intRunBytes<C, I>(std::make_index_sequence<n>());
            if (in.bytesAvailable() >= bytes) {
                readIntRun<C, I>(in.readSpan(bytes).data(), obj, std::make_index_sequence<n>());
            } else {
                [&]<std::size_t... K>(std::index_sequence<K...>) {
                    (readField<C, I + K>(in, obj, arena), ...);
                }
                (std::make_index_sequence<n>());
            }
            readFieldsFrom<T, I + n>(in, obj, arena);
        } else {
            readField<C, I>(in, obj, arena);
            readFieldsFrom<T, I + 1>(in, obj, arena);
        }
    }
}

// Reads the fields from the buffer's position; a payload that ends early throws engine::Error
// naming the class and field. Bytes after the last field are left unread. With an arena, the lists
// and value objects read are made in it.
template <class T, class In>
void readFields(In& in, T& obj, engine::Arena* arena) {
    readFieldsFrom<T, 0>(in, obj, arena);
}

// Arena bytes a decoded message takes per payload byte, on top of the message itself: a value object
// of a few numbers is a few wire bytes but a hundred in memory (vtable, its slot, its sweep entry).
inline constexpr std::size_t arenaBytesPerPayloadByte = 10;

// A message read from `payload` into a new arena sized from the payload's length, which owns the value
// objects read and goes with the last of the message and whatever holds parts of it. Throws like
// readFields.
template <class T>
std::shared_ptr<T> decodeInArena(std::span<const std::uint8_t> payload) {
    engine::Arena* arena =
        engine::Arena::create(sizeof(T) + 64 + payload.size() * arenaBytesPerPayloadByte, true);
    std::shared_ptr<T> message;
    try {
        message = std::allocate_shared<T>(MessageAllocator<T>(arena));
    } catch (...) {
        arena->retain();
        arena->release();
        throw;
    }
    engine::ByteView in(payload);
    readFields(in, *message, arena);
    return message;
}

template <class T>
constexpr NumberWidth widthOf() {
    if constexpr (T::bytes == 1)
        return NumberWidth::u8;
    else if constexpr (T::bytes == 4)
        return NumberWidth::i32;
    else
        return T::isSigned ? NumberWidth::i16 : NumberWidth::u16;
}

template <class V>
class NumberListOf final : public NumberList {
public:
    explicit NumberListOf(V& v) : v_(v) {}
    std::size_t size() const override { return v_.size(); }
    std::int32_t get(std::size_t i) const override { return v_.at(i).value; }
    void set(std::size_t i, std::int32_t x) override { v_.at(i).value = x; }
    void resize(std::size_t n) override { v_.resize(n); }

private:
    V& v_;
};

template <class V>
class ObjectListOf final : public ObjectList {
    using E = typename V::value_type::element_type;

public:
    explicit ObjectListOf(V& v) : v_(v) {}
    std::size_t size() const override { return v_.size(); }
    DataBase* at(std::size_t i) const override { return v_.at(i).get(); }
    void resize(std::size_t n) override {
        std::size_t old = v_.size();
        v_.resize(n);
        for (std::size_t i = old; i < n; ++i) v_[i] = std::make_shared<E>();
    }
    std::string_view elementName() const override { return typeName<E>(); }

private:
    V& v_;
};

// Hands every wire field of obj to the runtime visitor.
template <class T>
void visitFields(FieldVisitor& visitor, T& obj) {
    forEachField(obj, [&](std::string_view name, auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        if constexpr (IsInt<M>::value) {
            visitor.number(name, widthOf<M>(), member.value);
        } else if constexpr (std::is_same_v<M, std::string>) {
            visitor.text(name, member);
        } else if constexpr (IsInt<typename M::value_type>::value) {
            NumberListOf<M> list(member);
            visitor.numbers(name, widthOf<typename M::value_type>(), list);
        } else {
            ObjectListOf<M> list(member);
            visitor.objects(name, list);
        }
    });
}

}  // namespace com::net::wire
