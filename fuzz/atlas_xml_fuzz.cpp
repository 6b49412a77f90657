// Texture-atlas XML: parse, then walk the SubTexture elements and their attributes as an atlas reader does.
#include <cstdint>

#include "engine/codec/Xml.h"
#include "engine/core/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<pugi::xml_document> doc;
    try {
        doc = engine::Xml::parse(std::span<const std::uint8_t>(data, size), "fuzz.xml");
    } catch (const engine::Error&) {
        // XML that the parser refuses is a normal outcome.
        return 0;
    }
    pugi::xml_node root = doc->document_element();
    // Volatile, so the compiler must perform each store and cannot drop the values read below as
    // unused.
    volatile double sink = 0;
    std::string image = engine::Xml::attr(root, "imagePath");
    sink = sink + static_cast<double>(image.size()) + engine::Xml::namespaceUri(root).size();
    // The walk runs outside the try, so an exception from an accessor ends the run instead of
    // passing as refused input.
    for (const auto& sub : engine::Xml::children(root, "SubTexture")) {
        std::string name = engine::Xml::attr(sub, "name");
        for (const char* a : {"x", "y", "width", "height", "frameX", "frameY", "frameWidth", "frameHeight"})
            sink = sink + engine::Xml::attrDouble(sub, a, 0);
        sink = sink + engine::Xml::attrInt(sub, "rotated", 0) + static_cast<double>(name.size());
        // Both text forms are read for each element, to cover nested and mixed content too.
        sink = sink + static_cast<double>(engine::Xml::text(sub).size() + engine::Xml::innerText(sub).size());
    }
    return 0;
}
