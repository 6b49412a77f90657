/*
 * Generates a record class's field table from a plain list of member names during preprocessing.
 * COM_DATA_FIELDS runs COM_DATA_ENTRY over the list through a macro that reissues itself for the
 * remaining names, and the resulting entries initialize a static FieldTable linked to the base's
 * table.
 */
#pragma once
// COM_DATA_FIELDS(Class, Base, field...) defines the field table of a record class once, from its
// member names: Class::table(), the fields() override and newInstance(). Base is the reflected base
// class (or void for a class deriving directly from Record). Declare COM_DATA_RECORD(Class) in the class.
#include <memory>

#include "client/com/data/FieldTable.h"

#define COM_DATA_RECORD(Class)                                          \
public:                                                                 \
    static const ::com::data::FieldTable& table();                      \
    const ::com::data::FieldTable& fields() const override {            \
        return table();                                                 \
    }                                                                   \
    std::shared_ptr<::com::data::Record> newInstance() const override { \
        return std::make_shared<Class>();                               \
    }

#define COM_DATA_PARENS ()
// Each rescan lets the deferred call handle one more name. The nesting reaches COM_DATA_EXPAND1 4
// x 4 x 4 x 4 = 256 times, so the length of a field list is bounded; a list past the limit leaves
// unexpanded macro text that does not compile.
#define COM_DATA_EXPAND(...) \
    COM_DATA_EXPAND4(COM_DATA_EXPAND4(COM_DATA_EXPAND4(COM_DATA_EXPAND4(__VA_ARGS__))))
#define COM_DATA_EXPAND4(...) \
    COM_DATA_EXPAND3(COM_DATA_EXPAND3(COM_DATA_EXPAND3(COM_DATA_EXPAND3(__VA_ARGS__))))
#define COM_DATA_EXPAND3(...) \
    COM_DATA_EXPAND2(COM_DATA_EXPAND2(COM_DATA_EXPAND2(COM_DATA_EXPAND2(__VA_ARGS__))))
#define COM_DATA_EXPAND2(...) \
    COM_DATA_EXPAND1(COM_DATA_EXPAND1(COM_DATA_EXPAND1(COM_DATA_EXPAND1(__VA_ARGS__))))
#define COM_DATA_EXPAND1(...) __VA_ARGS__
#define COM_DATA_FOR_EACH(macro, C, ...) \
    __VA_OPT__(COM_DATA_EXPAND(COM_DATA_FOR_EACH_HELPER(macro, C, __VA_ARGS__)))
// Emits one entry and, while names remain, a call held apart from its parentheses so that the same
// pass cannot expand it. For `id, name` the first pass gives the entry of id and a rescan gives
// that of name, where __VA_OPT__ ends the chain.
#define COM_DATA_FOR_EACH_HELPER(macro, C, a1, ...) \
    macro(C, a1) __VA_OPT__(COM_DATA_FOR_EACH_AGAIN COM_DATA_PARENS(macro, C, __VA_ARGS__))
#define COM_DATA_FOR_EACH_AGAIN() COM_DATA_FOR_EACH_HELPER
#define COM_DATA_ENTRY(C, m) ::com::data::FieldTable::entry(#m, &C::m),

namespace com::data::detail {
template <class B>
inline const FieldTable* baseTable() {
    if constexpr (std::is_void_v<B>)
        return nullptr;
    else
        return &B::table();
}
}  // namespace com::data::detail

// The function-local static is built on the first call, after the base's table, so the order in
// which source files initialize does not matter. Having one table object per class also lets
// derivesFrom compare addresses.
#define COM_DATA_FIELDS(Class, Base, ...)                                                                \
    const ::com::data::FieldTable& Class::table() {                                                      \
        static const ::com::data::FieldTable t(#Class, ::com::data::detail::baseTable<Base>(),           \
                                               {COM_DATA_FOR_EACH(COM_DATA_ENTRY, Class, __VA_ARGS__)}); \
        return t;                                                                                        \
    }
