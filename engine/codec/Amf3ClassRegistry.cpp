/*
 * Keeps two separate tables by class alias, one of factories with setters and one of readers for
 * externalizable classes. Incomplete entries are refused on registration, so a found entry can be
 * used without checking those functions again. Registering an alias again replaces the earlier
 * entry, and lookups return null for unknown ones.
 */
#include "engine/codec/Amf3ClassRegistry.h"

#include "engine/core/Error.h"

namespace engine {

void Amf3ClassRegistry::addErased(ClassInfo info) {
    if (info.alias.empty()) throw Error("Amf3ClassRegistry: empty class alias");
    if (!info.create || !info.set)
        throw Error("Amf3ClassRegistry: class '" + info.alias + "' lacks a factory or setter");
    // The key is a copy because info, moved in the same call, keeps its own alias.
    std::string alias = info.alias;
    classes_.insert_or_assign(std::move(alias), std::move(info));
}

void Amf3ClassRegistry::addExternalizable(std::string alias, ExternalReader read) {
    if (alias.empty() || !read) throw Error("Amf3ClassRegistry: bad externalizable class '" + alias + "'");
    externals_.insert_or_assign(std::move(alias), std::move(read));
}

const Amf3ClassRegistry::ClassInfo* Amf3ClassRegistry::find(std::string_view alias) const {
    auto it = classes_.find(alias);
    return it == classes_.end() ? nullptr : &it->second;
}

const Amf3ClassRegistry::ExternalReader* Amf3ClassRegistry::findExternalizable(std::string_view alias) const {
    auto it = externals_.find(alias);
    return it == externals_.end() ? nullptr : &it->second;
}

}  // namespace engine
