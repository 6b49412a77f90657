#include "client/com/net/FieldAccess.h"

#include <variant>

namespace com::net {
namespace {

// Visiting needs a mutable object; the readers below never change it.
DataBase& readable(const DataBase& data) {
    return const_cast<DataBase&>(data);
}

// A copy of the fields of one object, taken by visiting it.
struct ObjectValue;
struct FieldValue {
    std::variant<std::int32_t, std::string, std::vector<std::int32_t>, std::vector<ObjectValue>> v;
    bool operator==(const FieldValue&) const;
};
struct ObjectValue {
    std::string_view className;  // empty for an empty list slot
    std::vector<std::pair<std::string_view, FieldValue>> fields;
    bool operator==(const ObjectValue&) const = default;
};
bool FieldValue::operator==(const FieldValue&) const = default;

ObjectValue snapshot(DataBase& d);

class Snapshotter final : public FieldVisitor {
public:
    explicit Snapshotter(ObjectValue& out) : out_(out) {}
    void number(std::string_view n, NumberWidth, std::int32_t& v) override {
        out_.fields.push_back({n, {v}});
    }
    void text(std::string_view n, std::string& v) override { out_.fields.push_back({n, {v}}); }
    void numbers(std::string_view n, NumberWidth, NumberList& l) override {
        std::vector<std::int32_t> v;
        for (std::size_t i = 0; i < l.size(); ++i) v.push_back(l.get(i));
        out_.fields.push_back({n, {std::move(v)}});
    }
    void objects(std::string_view n, ObjectList& l) override {
        std::vector<ObjectValue> v;
        for (std::size_t i = 0; i < l.size(); ++i) v.push_back(l.at(i) ? snapshot(*l.at(i)) : ObjectValue{});
        out_.fields.push_back({n, {std::move(v)}});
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

const FieldValue* find(const ObjectValue& o, std::string_view name) {
    for (const auto& [n, v] : o.fields)
        if (n == name) return &v;
    return nullptr;
}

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
        if (auto* n = std::get_if<std::int32_t>(&value.v)) {
            out += std::to_string(*n);
        } else if (auto* t = std::get_if<std::string>(&value.v)) {
            out += '"' + *t + '"';
        } else if (auto* ns = std::get_if<std::vector<std::int32_t>>(&value.v)) {
            out += '[';
            for (std::size_t i = 0; i < ns->size(); ++i) out += (i ? ", " : "") + std::to_string((*ns)[i]);
            out += ']';
        } else {
            const auto& os = std::get<std::vector<ObjectValue>>(value.v);
            out += '[';
            for (std::size_t i = 0; i < os.size(); ++i) {
                if (i) out += ", ";
                render(os[i], out);
            }
            out += ']';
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
        if (auto* f = find(from_, n))
            if (auto* x = std::get_if<std::int32_t>(&f->v)) v = *x, ++copied;
    }
    void text(std::string_view n, std::string& v) override {
        if (auto* f = find(from_, n))
            if (auto* x = std::get_if<std::string>(&f->v)) v = *x, ++copied;
    }
    void numbers(std::string_view n, NumberWidth, NumberList& l) override {
        if (auto* f = find(from_, n))
            if (auto* x = std::get_if<std::vector<std::int32_t>>(&f->v)) {
                l.resize(x->size());
                for (std::size_t i = 0; i < x->size(); ++i) l.set(i, (*x)[i]);
                ++copied;
            }
    }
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

bool FieldAccess::equals(const DataBase& a, const DataBase& b) {
    return snapshot(readable(a)) == snapshot(readable(b));
}

std::vector<std::string> FieldAccess::names(const DataBase& data) {
    std::vector<std::string> out;
    for (const auto& f : snapshot(readable(data)).fields) out.emplace_back(f.first);
    return out;
}

std::optional<std::int32_t> FieldAccess::number(const DataBase& data, std::string_view name) {
    auto o = snapshot(readable(data));
    if (auto* f = find(o, name))
        if (auto* x = std::get_if<std::int32_t>(&f->v)) return *x;
    return std::nullopt;
}

std::optional<std::string> FieldAccess::text(const DataBase& data, std::string_view name) {
    auto o = snapshot(readable(data));
    if (auto* f = find(o, name))
        if (auto* x = std::get_if<std::string>(&f->v)) return *x;
    return std::nullopt;
}

bool FieldAccess::setNumber(DataBase& data, std::string_view name, std::int32_t value) {
    ObjectValue from{data.className(), {{name, {value}}}};
    Assigner a(from);
    data.visitFields(a);
    return a.copied > 0;
}

bool FieldAccess::setText(DataBase& data, std::string_view name, std::string value) {
    ObjectValue from{data.className(), {{name, {std::move(value)}}}};
    Assigner a(from);
    data.visitFields(a);
    return a.copied > 0;
}

int FieldAccess::copyByName(const DataBase& from, DataBase& to) {
    auto snap = snapshot(readable(from));
    Assigner a(snap);
    to.visitFields(a);
    return a.copied;
}

}  // namespace com::net
