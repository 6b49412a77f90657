/*
 * Gives access to the fields of a message by name, built entirely on visitFields. Reading goes
 * through snapshot, which copies an object and its nested objects into plain values that can be
 * compared, searched and printed. Writing goes the other way: an Assigner visits the destination
 * and takes matching fields out of a snapshot, which may be a real object's or one made up of a
 * single field. Names and kinds must both match; the wire width of a number plays no part.
 */
#include "client/com/net/FieldAccess.h"

namespace com::net {
namespace {

// Visiting needs a mutable object; the readers below never change it.
DataBase& readable(const DataBase& data) {
    return const_cast<DataBase&>(data);
}

// A copy of the fields of one object, taken by visiting it.
struct ObjectValue;
// Only the member chosen by `kind` is filled; the others keep their defaults, which is why
// equality can simply compare them all.
struct FieldValue {
    enum Kind { Number, Text, Numbers, Objects } kind = Number;
    std::int32_t number = 0;
    std::string text;
    std::vector<std::int32_t> numbers;
    // Nesting goes through a vector because ObjectValue is still incomplete here and contains
    // FieldValue in turn.
    std::vector<ObjectValue> objects;
};
struct NamedValue {
    // A view, not a copy: the characters it points to must outlive the snapshot.
    std::string_view name;
    FieldValue value;
};
struct ObjectValue {
    std::string_view className;  // empty for an empty list slot
    std::vector<NamedValue> fields;
};

// Declared ahead because comparing field values and comparing objects recurse into each other.
bool operator==(const ObjectValue& a, const ObjectValue& b);
bool operator==(const FieldValue& a, const FieldValue& b) {
    return a.kind == b.kind && a.number == b.number && a.text == b.text && a.numbers == b.numbers &&
           a.objects == b.objects;
}
bool operator==(const NamedValue& a, const NamedValue& b) {
    return a.name == b.name && a.value == b.value;
}
// Fields are compared in visiting order, so the same fields in another order count as different.
bool operator==(const ObjectValue& a, const ObjectValue& b) {
    return a.className == b.className && a.fields == b.fields;
}

FieldValue numberValue(std::int32_t v) {
    FieldValue f;
    f.number = v;
    return f;
}
FieldValue textValue(std::string v) {
    FieldValue f;
    f.kind = FieldValue::Text;
    f.text = std::move(v);
    return f;
}

ObjectValue snapshot(DataBase& d);

class Snapshotter final : public FieldVisitor {
public:
    explicit Snapshotter(ObjectValue& out) : out_(out) {}
    void number(std::string_view n, NumberWidth, std::int32_t& v) override {
        out_.fields.push_back(NamedValue{n, numberValue(v)});
    }
    void text(std::string_view n, std::string& v) override {
        out_.fields.push_back(NamedValue{n, textValue(v)});
    }
    void numbers(std::string_view n, NumberWidth, NumberList& l) override {
        FieldValue f;
        f.kind = FieldValue::Numbers;
        for (std::size_t i = 0; i < l.size(); ++i) f.numbers.push_back(l.get(i));
        out_.fields.push_back(NamedValue{n, std::move(f)});
    }
    void objects(std::string_view n, ObjectList& l) override {
        FieldValue f;
        f.kind = FieldValue::Objects;
        // An empty slot becomes an ObjectValue without a class name, so positions are kept: a list
        // of three with a gap in the middle still gives three values.
        for (std::size_t i = 0; i < l.size(); ++i)
            f.objects.push_back(l.at(i) ? snapshot(*l.at(i)) : ObjectValue{});
        out_.fields.push_back(NamedValue{n, std::move(f)});
    }

private:
    ObjectValue& out_;
};

ObjectValue snapshot(DataBase& d) {
    ObjectValue o{d.className(), {}};
    Snapshotter s(o);
    d.visitFields(s);
    return o;
}

// The result points into `o` and is valid only as long as it; callers therefore keep their
// snapshot in a local variable. A field of the right name but another kind is passed over.
const FieldValue* find(const ObjectValue& o, std::string_view name, FieldValue::Kind kind) {
    for (const auto& f : o.fields)
        if (f.name == name && f.value.kind == kind) return &f.value;
    return nullptr;
}

// Writes an object as Name{a: 1, b: "x", c: [1, 2], d: [null]}, calling itself for nested objects.
// Texts are put between the quotes as they are, without escaping.
void render(const ObjectValue& o, std::string& out) {
    if (o.className.empty()) {
        out += "null";
        return;
    }
    out += o.className;
    out += '{';
    bool first = true;
    for (const auto& [name, value] : o.fields) {
        if (!first) out += ", ";
        first = false;
        out += name;
        out += ": ";
        switch (value.kind) {
            case FieldValue::Number:
                out += std::to_string(value.number);
                break;
            case FieldValue::Text:
                out += '"' + value.text + '"';
                break;
            case FieldValue::Numbers:
                out += '[';
                for (std::size_t i = 0; i < value.numbers.size(); ++i)
                    out += (i ? ", " : "") + std::to_string(value.numbers[i]);
                out += ']';
                break;
            case FieldValue::Objects:
                out += '[';
                for (std::size_t i = 0; i < value.objects.size(); ++i) {
                    if (i) out += ", ";
                    render(value.objects[i], out);
                }
                out += ']';
                break;
        }
    }
    out += '}';
}

// Assigns, from a snapshot, every field of the visited object that it has under the same name and kind.
class Assigner final : public FieldVisitor {
public:
    explicit Assigner(const ObjectValue& from) : from_(from) {}
    int copied = 0;
    void number(std::string_view n, NumberWidth, std::int32_t& v) override {
        // The comma operator puts both the assignment and the count under the `if`; a field
        // without a match keeps its value.
        if (auto* f = find(from_, n, FieldValue::Number)) v = f->number, ++copied;
    }
    void text(std::string_view n, std::string& v) override {
        if (auto* f = find(from_, n, FieldValue::Text)) v = f->text, ++copied;
    }
    void numbers(std::string_view n, NumberWidth, NumberList& l) override {
        if (auto* f = find(from_, n, FieldValue::Numbers)) {
            // Resized first so that each index set below exists; a longer destination list is cut
            // to the source's length.
            l.resize(f->numbers.size());
            for (std::size_t i = 0; i < f->numbers.size(); ++i) l.set(i, f->numbers[i]);
            ++copied;
        }
    }
    // Object lists are neither copied nor counted: the destination keeps its own.
    void objects(std::string_view, ObjectList&) override {}

private:
    const ObjectValue& from_;
};

}  // namespace

std::string FieldAccess::describe(const DataBase& data) {
    std::string out;
    render(snapshot(readable(data)), out);
    return out;
}

// Compares deeply, nested objects included. The class name takes part, so two classes with
// identical fields are never equal.
bool FieldAccess::equals(const DataBase& a, const DataBase& b) {
    return snapshot(readable(a)) == snapshot(readable(b));
}

std::vector<std::string> FieldAccess::names(const DataBase& data) {
    std::vector<std::string> out;
    // The names are copied into strings because the snapshot dies at the end of this loop.
    for (const auto& f : snapshot(readable(data)).fields) out.emplace_back(f.name);
    return out;
}

// Gives nullopt both for an unknown name and for a field of another kind. Each call copies the
// whole object, nested lists included, so reading many fields this way is costly.
std::optional<std::int32_t> FieldAccess::number(const DataBase& data, std::string_view name) {
    auto o = snapshot(readable(data));
    if (auto* f = find(o, name, FieldValue::Number)) return f->number;
    return std::nullopt;
}

std::optional<std::string> FieldAccess::text(const DataBase& data, std::string_view name) {
    auto o = snapshot(readable(data));
    if (auto* f = find(o, name, FieldValue::Text)) return f->text;
    return std::nullopt;
}

bool FieldAccess::setNumber(DataBase& data, std::string_view name, std::int32_t value) {
    // A snapshot of one field lets the Assigner do the search; the class name in it is not looked
    // at. The result is false when no number field has this name.
    ObjectValue from{data.className(), {{name, numberValue(value)}}};
    Assigner a(from);
    data.visitFields(a);
    return a.copied > 0;
}

bool FieldAccess::setText(DataBase& data, std::string_view name, std::string value) {
    ObjectValue from{data.className(), {{name, textValue(std::move(value))}}};
    Assigner a(from);
    data.visitFields(a);
    return a.copied > 0;
}

int FieldAccess::copyByName(const DataBase& from, DataBase& to) {
    // The source is fully copied before the destination is touched, and the Assigner only refers
    // to that copy, so it must stay alive during the visit. If the source has a number `id` and a
    // text `tag`, and the destination has both as numbers, only `id` is copied and the result is
    // 1.
    auto snap = snapshot(readable(from));
    Assigner a(snap);
    to.visitFields(a);
    return a.copied;
}

}  // namespace com::net
