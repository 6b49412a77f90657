#pragma once
#include <memory>

#include "client/spriter/core/Animation.h"

namespace pugi {
class xml_document;
}

namespace spriter {

// Reads SCML documents into animation maps: pieces of the first object (else bone) of each key, angles
// turned clockwise into [-180, 180], pixel pivots, and a closing key at the length of looping animations.
class AnimationSet {
public:
    // The map of the document, made on the first call for that document text and shared afterwards.
    static std::shared_ptr<core::AnimationMap> generateXML(const pugi::xml_document& document);
    // The same conversion without the cache.
    static std::shared_ptr<core::AnimationMap> convert(const pugi::xml_document& document);
    // Spriter's counter-clockwise degrees as clockwise ones in [-180, 180].
    static double convertAngle(double angle);
};

}  // namespace spriter
