/*
 * Parses a buffer with pugixml, turns failures into engine errors with a position, and reads the
 * tree by local name. Both parse() overloads go through parseBuffer(), and the typed attribute
 * getters rest on attribute(), so prefix handling stays in a few small helpers. The nodes,
 * attributes and name views handed out point into the document, so the shared_ptr from parse() has
 * to outlive them.
 */
#include "engine/codec/Xml.h"

#include <sstream>

#include "engine/core/Error.h"

namespace engine {

namespace {

// The default options drop the XML declaration; the added flag keeps it as a node of the document.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration;

std::shared_ptr<pugi::xml_document> parseBuffer(const void* data, std::size_t size, std::string_view source) {
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result r = doc->load_buffer(data, size, kParseOptions, pugi::encoding_auto);
    if (!r) {
        // Line and column of the offset, counted in the input's bytes.
        const auto* p = static_cast<const char*>(data);
        // Clamped so that the loop below stays inside the buffer.
        std::size_t offset = std::min(static_cast<std::size_t>(r.offset), size);
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < offset; ++i) {
            if (p[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw Error("XML " + std::string(source) + ": " + r.description() + " at line " +
                    std::to_string(line) + ", column " + std::to_string(column) + " (offset " +
                    std::to_string(offset) + ")");
    }
    // Callers can count on a root element in each document returned.
    if (!doc->document_element()) throw Error("XML " + std::string(source) + ": no root element");
    return doc;
}

// Splits at the first colon: "svg:path" gives "path", and a name without a colon comes back whole.
std::string_view afterColon(const char* name) {
    std::string_view s(name);
    auto colon = s.find(':');
    return colon == std::string_view::npos ? s : s.substr(colon + 1);
}

}  // namespace

std::shared_ptr<pugi::xml_document> Xml::parse(std::string_view text, std::string_view source) {
    return parseBuffer(text.data(), text.size(), source);
}

std::shared_ptr<pugi::xml_document> Xml::parse(std::span<const std::uint8_t> bytes, std::string_view source) {
    return parseBuffer(bytes.data(), bytes.size(), source);
}

std::string_view Xml::localName(const pugi::xml_node& n) {
    return afterColon(n.name());
}
std::string_view Xml::localName(const pugi::xml_attribute& a) {
    return afterColon(a.name());
}

// Climbs from the element through its ancestors, so the nearest declaration wins. For "svg:path"
// it looks for xmlns:svg, for a plain "path" for xmlns. The document node is not an element and
// ends the climb.
std::string Xml::namespaceUri(const pugi::xml_node& n) {
    std::string_view name(n.name());
    auto colon = name.find(':');
    std::string wanted =
        colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(name.substr(0, colon));
    for (pugi::xml_node e = n; e && e.type() == pugi::node_element; e = e.parent())
        if (pugi::xml_attribute a = e.attribute(wanted.c_str())) return a.value();
    return {};
}

pugi::xml_node Xml::child(const pugi::xml_node& n, std::string_view name) {
    // Text and comments are siblings as well, hence the type test. No match gives an empty node,
    // which tests false.
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && (name.empty() || localName(c) == name)) return c;
    return {};
}

std::vector<pugi::xml_node> Xml::children(const pugi::xml_node& n, std::string_view name) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && (name.empty() || localName(c) == name)) out.push_back(c);
    return out;
}

// The full name is compared first, so a prefixed name such as "xlink:href", or xmlns itself, can
// be asked for. Without the skip below, asking for "svg" would match xmlns:svg.
pugi::xml_attribute Xml::attribute(const pugi::xml_node& n, std::string_view name) {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        std::string_view full(a.name());
        if (full == name) return a;
        // xmlns declarations are not attributes of the element's data.
        if (full.starts_with("xmlns")) continue;
        if (localName(a) == name) return a;
    }
    return {};
}

// The fallback stands in only for a missing attribute; one that is present but empty gives an
// empty string.
std::string Xml::attr(const pugi::xml_node& n, std::string_view name, std::string_view fallback) {
    pugi::xml_attribute a = attribute(n, name);
    return a ? std::string(a.value()) : std::string(fallback);
}

int Xml::attrInt(const pugi::xml_node& n, std::string_view name, int fallback) {
    pugi::xml_attribute a = attribute(n, name);
    return a ? a.as_int(fallback) : fallback;
}

double Xml::attrDouble(const pugi::xml_node& n, std::string_view name, double fallback) {
    pugi::xml_attribute a = attribute(n, name);
    return a ? a.as_double(fallback) : fallback;
}

std::string Xml::text(const pugi::xml_node& n) {
    std::ostringstream out;
    n.print(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// Text inside child elements is left out: "a", an element holding "x", then "c" gives "ac".
std::string Xml::innerText(const pugi::xml_node& n) {
    std::string out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    return out;
}

}  // namespace engine
