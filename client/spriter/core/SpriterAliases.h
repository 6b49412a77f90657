#pragma once
#include <memory>

#include "client/spriter/core/Animation.h"
#include "engine/codec/Amf3ClassRegistry.h"
#include "engine/codec/Value.h"

namespace spriter::core {

// The AMF3 class aliases of the six animation records ("spriter.core.Animation" ...), and the pre-parsed
// form: one object whose members are animation names and whose values are typed Animation records.
class SpriterAliases {
public:
    static constexpr const char* ANIMATION = "spriter.core.Animation";
    static constexpr const char* CHILD_REFERENCE = "spriter.core.ChildReference";
    static constexpr const char* MAINLINE = "spriter.core.Mainline";
    static constexpr const char* MAINLINE_KEY = "spriter.core.MainlineKey";
    static constexpr const char* TIMELINE = "spriter.core.Timeline";
    static constexpr const char* TIMELINE_KEY = "spriter.core.TimelineKey";

    // Registers the six records; call before any asset is decoded.
    static void registerAliases(engine::Amf3ClassRegistry& registry);
    // A registry holding only these aliases, made once (for managers of animation assets alone).
    static std::shared_ptr<const engine::Amf3ClassRegistry> registry();

    // The animation map held by a decoded pre-parsed object; null when the value is no such object.
    // Members that are not Animation records are skipped.
    static std::shared_ptr<AnimationMap> toAnimationMap(const engine::Value& value);
    // The pre-parsed form of a map (write it with an Amf3Writer on a registry with the aliases).
    static engine::Value toValue(const AnimationMap& map);
};

}  // namespace spriter::core
