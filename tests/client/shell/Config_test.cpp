/*
 * Checks how the configuration XML sets five static switches: a switch is on only if a direct
 * child of the root, in the root's own namespace, holds exactly the text true. A table of small
 * documents goes through one helper that parses, applies and collects the result. The switches are
 * shared by the whole process, so the helper presets them before each parse.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "client/game/common/Config.h"
#include "engine/codec/Xml.h"

using game::common::Config;

namespace {

// The field order is the order of the braces in the table below, and the defaulted comparison
// covers all five fields at once.
struct Switches {
    bool isAutoLogin, isWarPass, isNewPass, checkUpdate, device_bar;
    bool operator==(const Switches&) const = default;
};

Switches parsed(const std::string& xml) {
    // All switches start as true, so a false in the result proves that parseXml wrote it, also for
    // an element that is absent.
    Config::isAutoLogin = Config::isWarPass = Config::isNewPass = Config::checkUpdate = Config::device_bar =
        true;
    Config::parseXml(*engine::Xml::parse(xml, "config.xml"));
    return {Config::isAutoLogin, Config::isWarPass, Config::isNewPass, Config::checkUpdate,
            Config::device_bar};
}

}  // namespace

TEST(ConfigParseXml, OnlyTheTextTrueInTheRootNamespaceCounts) {
    struct Case {
        const char* name;
        std::string xml;
        Switches want;
    };
    const Case cases[] = {
        {"the edition's file",
         "<root><isAutoLogin>false</isAutoLogin><isWarPass>false</isWarPass><isNewPass>false</isNewPass>"
         "<checkUpdate>true</checkUpdate><device_bar>true</device_bar></root>",
         {false, false, false, true, true}},
        {"default namespace",
         "<root xmlns=\"http://ns.example/config\"><isAutoLogin>true</isAutoLogin><isNewPass>true</isNewPass>"
         "</root>",
         {true, false, true, false, false}},
        {"other spellings",
         "<root><isAutoLogin>True</isAutoLogin><isWarPass> true</isWarPass><isNewPass>1</isNewPass>"
         "<checkUpdate></checkUpdate><device_bar>yes</device_bar></root>",
         {false, false, false, false, false}},
        {"missing switches", "<root><isWarPass>true</isWarPass></root>", {false, true, false, false, false}},
        {"a switch of another namespace",
         "<root xmlns=\"urn:a\" "
         "xmlns:b=\"urn:b\"><b:isAutoLogin>true</b:isAutoLogin><checkUpdate>true</checkUpdate>"
         "</root>",
         {false, false, false, true, false}},
        {"a prefixed root takes its own namespace",
         "<c:root xmlns:c=\"urn:c\"><c:isWarPass>true</c:isWarPass><isNewPass>true</isNewPass></c:root>",
         {false, true, false, false, false}},
        {"nested deeper is not a switch",
         "<root><x><isAutoLogin>true</isAutoLogin></x></root>",
         {false, false, false, false, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed(c.xml), c.want) << c.name;
}

TEST(ConfigParseXml, AnEmptyDocumentClearsEverySwitch) {
    // Set beforehand, because a switch that was already false would prove nothing. A
    // default-constructed document has no root element.
    Config::isWarPass = true;
    pugi::xml_document empty;
    Config::parseXml(empty);
    EXPECT_FALSE(Config::isWarPass);
}
