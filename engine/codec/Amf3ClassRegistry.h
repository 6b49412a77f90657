#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/codec/Value.h"

namespace engine {

class Amf3Reader;

// Class aliases for the AMF3 reader and writer: objects whose class name is registered decode into C++
// records (Value::typed), and typed values write back under their alias. Unregistered classes decode into
// generic objects. One registry is built at start-up and passed to every reader and writer.
class Amf3ClassRegistry {
public:
    struct ClassInfo {
        std::string alias;
        std::type_index type;
        std::function<std::shared_ptr<void>()> create;
        // Called for every member read, sealed then dynamic; may throw to refuse an unknown member. A member
        // that refers back to a record still being decoded (its parent, itself) arrives as a weak link
        // (Value::isWeak()): keep such a record through std::weak_ptr, or the records own each other and
        // leak.
        std::function<void(void* record, const std::string& member, const Value& value)> set;
        // Lists the members to write, in sealed order; empty when the class is read-only.
        std::function<void(const void* record, Value::Members& out)> list;
    };
    // Reads the body of an externalizable class (the reader is positioned after the traits).
    using ExternalReader = std::function<Value(Amf3Reader& reader)>;

    template <class T>
    void add(std::string alias, std::function<void(T&, const std::string&, const Value&)> set,
             std::function<void(const T&, Value::Members&)> list = {}) {
        ClassInfo info{alias,
                       std::type_index(typeid(T)),
                       [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
                       [set = std::move(set)](void* r, const std::string& m, const Value& v) {
                           set(*static_cast<T*>(r), m, v);
                       },
                       {}};
        if (list)
            info.list = [list = std::move(list)](const void* r, Value::Members& out) {
                list(*static_cast<const T*>(r), out);
            };
        addErased(std::move(info));
    }
    void addErased(ClassInfo info);
    void addExternalizable(std::string alias, ExternalReader read);

    const ClassInfo* find(std::string_view alias) const;
    const ExternalReader* findExternalizable(std::string_view alias) const;

private:
    std::map<std::string, ClassInfo, std::less<>> classes_;
    std::map<std::string, ExternalReader, std::less<>> externals_;
};

}  // namespace engine
