#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/codec/LittleEndianByteArray.h"

namespace com::utils {

// List helpers over std::vector. Where the game compares by a key field, the field is given as a
// projection (a member pointer or any callable); searches run from the end, so the last match is found.
// Elements that are null pointers never match.
class ArrayUtil {
public:
    ArrayUtil() = delete;

    static engine::LittleEndianByteArray newLitteEndianByteArray() { return {}; }

    template <class T>
    static std::vector<T> newArrayAndSetValue(std::size_t length, const T& v = T{}) {
        return std::vector<T>(length, v);
    }
    // `length` elements (0: all of src) of src from `srcOffset`; stops at the end of src.
    template <class T>
    static std::vector<T> newArrayByCopy(const std::vector<T>& src, std::size_t length = 0,
                                         std::size_t srcOffset = 0) {
        if (length == 0) length = src.size();
        std::vector<T> out;
        for (std::size_t i = 0; i < length && srcOffset + i < src.size(); ++i)
            out.push_back(src[srcOffset + i]);
        return out;
    }
    // Copies `length` elements (0: the length of src), front to back; dst grows as needed.
    template <class T>
    static void copyArray(std::vector<T>& dst, const std::vector<T>& src, std::size_t length = 0,
                          std::size_t dstOffset = 0, std::size_t srcOffset = 0) {
        moveArray(dst, src, length == 0 ? src.size() : length, dstOffset, srcOffset);
    }
    // Copies exactly `length` elements (as far as src reaches); 0 copies nothing.
    template <class T>
    static void moveArray(std::vector<T>& dst, const std::vector<T>& src, std::size_t length = 0,
                          std::size_t dstOffset = 0, std::size_t srcOffset = 0) {
        for (std::size_t i = 0; i < length && srcOffset + i < src.size(); ++i) {
            if (dstOffset + i >= dst.size()) dst.resize(dstOffset + i + 1);
            dst[dstOffset + i] = src[srcOffset + i];
        }
    }
    template <class T>
    static bool equalArray(const std::vector<T>& dst, const std::vector<T>& src, std::size_t length = 0,
                           std::size_t offset = 0) {
        if (&dst == &src) return true;
        if (dst.size() != src.size()) return false;
        const std::size_t end = length == 0 ? dst.size() : std::min(dst.size(), offset + length);
        for (std::size_t i = offset; i < end; ++i)
            if (!(dst[i] == src[i])) return false;
        return true;
    }
    template <class T>
    static bool arraysAreEqual(const std::vector<T>& a, const std::vector<T>& b) {
        return a == b;
    }
    // fn on every element that counts as true.
    template <class T, class F>
    static void eachArray(const std::vector<T>& list, F&& fn) {
        for (const auto& e : list)
            if (truthy(e)) fn(e);
    }
    // For the first `length` elements (0: all): fn on the true ones, then each set to val.
    template <class T, class F = std::nullptr_t>
    static void zeroArray(std::vector<T>& list, const T& val = T{}, F&& fn = nullptr,
                          std::size_t length = 0) {
        const std::size_t n = length == 0 ? list.size() : std::min(length, list.size());
        for (std::size_t i = 0; i < n; ++i) {
            if constexpr (!std::is_null_pointer_v<std::decay_t<F>>)
                if (truthy(list[i])) fn(list[i]);
            list[i] = val;
        }
    }
    // A list of `length` elements; for pointer elements each slot holds a new instance.
    template <class T>
    static std::vector<T> newArray(std::size_t length) {
        std::vector<T> out(length);
        if constexpr (requires { typename T::element_type; })
            for (auto& e : out) e = std::make_shared<typename T::element_type>();
        return out;
    }
    // Rows are copied as they are (a row of shared elements stays shared).
    template <class T>
    static void copyTwoDimensionArray(std::vector<T>& dst, const std::vector<T>& src, std::size_t length = 0,
                                      std::size_t dstOffset = 0, std::size_t srcOffset = 0) {
        moveArray(dst, src, length, dstOffset, srcOffset);
    }
    // fn on every true element of every row.
    template <class T, class F>
    static void eachTwoDimensionArray(const std::vector<std::vector<T>>& list, F&& fn) {
        for (const auto& row : list) eachArray(row, fn);
    }
    // For each row that is there: fn on its true elements, every element set to val, then the slot emptied.
    template <class T, class F = std::nullptr_t>
    static void freeTwoDimensionArray(std::vector<std::shared_ptr<std::vector<T>>>& list, const T& val = T{},
                                      F&& fn = nullptr) {
        for (auto& row : list) {
            if (!row) continue;
            zeroArray(*row, val, fn);
            row.reset();
        }
    }
    template <class T, class F = std::nullptr_t>
    static void zeroTwoDimensionArray(std::vector<std::vector<T>>& list, const T& val = T{},
                                      F&& fn = nullptr) {
        for (auto& row : list) zeroArray(row, val, fn);
    }
    template <class T, class F = std::nullptr_t>
    static void zeroThreeDimensionArray(std::vector<std::vector<std::vector<T>>>& list, const T& val = T{},
                                        F&& fn = nullptr) {
        for (auto& plane : list) zeroTwoDimensionArray(plane, val, fn);
    }
    template <class T>
    static std::vector<T> cloneArray(const std::vector<T>& src, std::size_t beginIndex = 0) {
        if (beginIndex >= src.size()) return {};
        return std::vector<T>(src.begin() + static_cast<std::ptrdiff_t>(beginIndex), src.end());
    }
    template <class T>
    static void removeValueFromArray(std::vector<T>& list, const T& value) {
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i] == value) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    template <class T>
    static std::vector<T>& removeValuesFromArray(std::vector<T>& list, const std::vector<T>& values) {
        for (const auto& v : values)
            if (auto it = std::find(list.begin(), list.end(), v); it != list.end()) list.erase(it);
        return list;
    }
    // One page (counted from 1): page 0 gives nothing, a page past the last gives the whole list.
    template <class T>
    static std::vector<T> getPageSizeDatas(long page, long pageSize, const std::vector<T>& list) {
        const long length = static_cast<long>(list.size());
        long start = (page - 1) * pageSize;
        long end = page * pageSize;
        if (start < 0 || start >= length) start = 0;
        if (end >= length) end = length;
        if (end <= start) return {};
        return std::vector<T>(list.begin() + start, list.begin() + end);
    }
    template <class C>
    static auto change2Array(const C& values) {
        return std::vector<typename C::value_type>(values.begin(), values.end());
    }
    // The field of each element; null elements are left out.
    template <class C, class P>
    static auto change2Array(const C& values, P field) {
        std::vector<std::decay_t<decltype(project(*values.begin(), field))>> out;
        for (const auto& v : values)
            if (present(v)) out.push_back(project(v, field));
        return out;
    }
    // The index of the last element whose field equals value, or -1.
    template <class T, class V, class P>
    static long getIndexByField(const std::vector<T>& list, const V& value, P field) {
        for (std::size_t i = list.size(); i-- > 0;)
            if (present(list[i]) && project(list[i], field) == value) return static_cast<long>(i);
        return -1;
    }
    template <class T, class V>
    static long getIndexOf(const std::vector<T>& list, const V& value) {
        for (std::size_t i = list.size(); i-- > 0;)
            if (present(list[i]) && list[i] == value) return static_cast<long>(i);
        return -1;
    }
    // The last element whose field equals value, or an empty value.
    template <class T, class V, class P>
    static T getArrayObjByField(const std::vector<T>& list, const V& value, P field) {
        const long i = getIndexByField(list, value, field);
        return i < 0 ? T{} : list[static_cast<std::size_t>(i)];
    }
    // Removes the last element whose field equals value and returns it (an empty value when none).
    template <class T, class V, class P>
    static T deleteArrayByField(std::vector<T>& list, const V& value, P field) {
        const long i = getIndexByField(list, value, field);
        if (i < 0) return T{};
        T out = std::move(list[static_cast<std::size_t>(i)]);
        list.erase(list.begin() + i);
        return out;
    }
    template <class T, class V>
    static T deleteArray(std::vector<T>& list, const V& value) {
        const long i = getIndexOf(list, value);
        if (i < 0) return T{};
        T out = std::move(list[static_cast<std::size_t>(i)]);
        list.erase(list.begin() + i);
        return out;
    }
    // Appends the value unless an identical element is present.
    template <class T>
    static void addArray(std::vector<T>& list, const T& value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
    }
    // With a key field: an element of the same key is removed and the value not appended; otherwise the
    // value is appended.
    template <class T, class P>
    static void addArray(std::vector<T>& list, const T& value, P field) {
        if (deleteArrayByField(list, project(value, field), field) == T{}) list.push_back(value);
    }

private:
    template <class T>
    static bool present(const T& e) {
        if constexpr (requires { e == nullptr; })
            return !(e == nullptr);
        else
            return true;
    }
    template <class T>
    static bool truthy(const T& e) {
        if constexpr (std::is_constructible_v<bool, const T&>)
            return static_cast<bool>(e);
        else
            return true;
    }
    // A field of an element (through a pointer element too).
    template <class T, class P>
    static decltype(auto) project(const T& e, P field) {
        if constexpr (requires { std::invoke(field, *e); })
            return std::invoke(field, *e);
        else
            return std::invoke(field, e);
    }
};

}  // namespace com::utils
