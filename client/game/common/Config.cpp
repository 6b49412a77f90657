/*
 * Reads the on/off switches of a configuration document into Config's static fields. Each parse
 * overwrites all five, so a switch absent from the new document goes back to false, except where
 * forceAutoLogin holds automatic login on.
 */
#include "client/game/common/Config.h"

#include <pugixml.hpp>
#include <string_view>

#include "engine/codec/Xml.h"

namespace game::common {
namespace {

bool readSwitch(const pugi::xml_node& root, const std::string& ns, std::string_view name) {
    for (const pugi::xml_node& child : engine::Xml::children(root, name)) {
        // A child of the same name in another namespace is skipped; the first one that matches
        // decides, even if a later one differs.
        if (engine::Xml::namespaceUri(child) != ns) continue;
        return engine::Xml::innerText(child) == "true";
    }
    return false;
}

}  // namespace

void Config::parseXml(const pugi::xml_node& root) {
    // A null root is never asked for its namespace.
    const std::string ns = root ? engine::Xml::namespaceUri(root) : std::string();
    isAutoLogin = forceAutoLogin || (root && readSwitch(root, ns, "isAutoLogin"));
    isWarPass = root && readSwitch(root, ns, "isWarPass");
    isNewPass = root && readSwitch(root, ns, "isNewPass");
    checkUpdate = root && readSwitch(root, ns, "checkUpdate");
    device_bar = root && readSwitch(root, ns, "device_bar");
}

void Config::parseXml(const pugi::xml_document& doc) {
    parseXml(doc.document_element());
}

}  // namespace game::common
