#pragma once
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// pugixml with errors as engine::Error (source, line and column) and namespace-aware lookups. pugixml keeps
// prefixed names as written; these helpers match by local name, so a document with a default namespace
// (xmlns="...") or prefixed elements is read like a plain one.
class Xml {
public:
    // `source` names the document in errors. External entities are never loaded.
    static std::shared_ptr<pugi::xml_document> parse(std::string_view text, std::string_view source);
    static std::shared_ptr<pugi::xml_document> parse(std::span<const std::uint8_t> bytes,
                                                     std::string_view source);

    // The name without its prefix.
    static std::string_view localName(const pugi::xml_node& n);
    static std::string_view localName(const pugi::xml_attribute& a);
    // The namespace of the element's prefix, or the default namespace in scope; empty when none.
    static std::string namespaceUri(const pugi::xml_node& n);

    // Child elements by local name; an empty name matches every element child.
    static pugi::xml_node child(const pugi::xml_node& n, std::string_view localName);
    static std::vector<pugi::xml_node> children(const pugi::xml_node& n, std::string_view localName = {});
    static pugi::xml_attribute attribute(const pugi::xml_node& n, std::string_view localName);

    static std::string attr(const pugi::xml_node& n, std::string_view name, std::string_view fallback = {});
    static int attrInt(const pugi::xml_node& n, std::string_view name, int fallback = 0);
    static double attrDouble(const pugi::xml_node& n, std::string_view name, double fallback = 0);
    static bool has(const pugi::xml_node& n, std::string_view name) { return !attribute(n, name).empty(); }

    // The element serialised as text, without declaration or indentation.
    static std::string text(const pugi::xml_node& n);
    // Concatenated text and CDATA of the element's direct children.
    static std::string innerText(const pugi::xml_node& n);
};

}  // namespace engine
