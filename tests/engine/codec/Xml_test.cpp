/*
 * Checks the Xml helpers over a parsed document: errors that name the source and line, attribute
 * access with defaults, child lookup and namespaces. Elements and attributes are looked up by
 * local name, so callers need not know the prefixes used in a document.
 */
#include "engine/codec/Xml.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

using engine::Xml;

TEST(Xml, ParseErrorsGiveLineAndColumn) {
    try {
        Xml::parse("<a>\n  <b>\n</a>", "atlas.xml");
        FAIL() << "no error";
    } catch (const engine::Error& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("XML atlas.xml:"), std::string::npos) << m;
        // The end tag of a on the third line arrives while b is still open, so that is where the
        // parser notices the error.
        EXPECT_NE(m.find("line 3"), std::string::npos) << m;
    }
    EXPECT_THROW(Xml::parse("", "empty"), engine::Error);
    EXPECT_THROW(Xml::parse("just text", "text"), engine::Error);
}

TEST(Xml, AttributesChildrenAndText) {
    // The XML declaration must be the very first thing in a document, so the literal starts with
    // it and not with a line break.
    const std::string_view src = R"(<?xml version="1.0"?>
<TextureAtlas imagePath="ui.png">
  <SubTexture name="btn_a" x="1" y="2" width="30.5"/>
  <SubTexture name="btn_b" x="-4" y="bad"/>
  <item id="k">v &amp; w</item>
</TextureAtlas>)";
    std::vector<std::uint8_t> bytes(src.begin(), src.end());
    auto doc = Xml::parse(bytes, "ui.xml");
    auto root = doc->document_element();
    EXPECT_EQ(Xml::attr(root, "imagePath"), "ui.png");
    auto subs = Xml::children(root, "SubTexture");
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(Xml::attr(subs[0], "name"), "btn_a");
    EXPECT_EQ(Xml::attrInt(subs[0], "y"), 2);
    EXPECT_DOUBLE_EQ(Xml::attrDouble(subs[0], "width"), 30.5);
    EXPECT_EQ(Xml::attrInt(subs[1], "x"), -4);
    EXPECT_EQ(Xml::attrInt(subs[1], "y", 7), 0);  // present but not a number
    EXPECT_EQ(Xml::attrInt(subs[1], "missing", 7), 7);
    EXPECT_EQ(Xml::attr(subs[1], "missing", "dflt"), "dflt");
    EXPECT_FALSE(Xml::has(subs[1], "width"));
    // Three elements; the whitespace between them is not counted as a child.
    EXPECT_EQ(Xml::children(root).size(), 3u);
    EXPECT_EQ(Xml::innerText(Xml::child(root, "item")), "v & w");
    // innerText resolves the entity to a plain ampersand, whereas text gives the element back as
    // markup, with its tags and the escape.
    EXPECT_EQ(Xml::text(Xml::child(root, "item")), R"(<item id="k">v &amp; w</item>)");
}

TEST(Xml, DefaultAndPrefixedNamespacesMatchByLocalName) {
    auto doc = Xml::parse(R"(<spriter_data xmlns="urn:s" xmlns:e="urn:e">
  <folder id="0"><e:file e:name="a.png" id="1"/></folder>
</spriter_data>)",
                          "anim.scml");
    auto root = doc->document_element();
    EXPECT_EQ(Xml::namespaceUri(root), "urn:s");
    auto folder = Xml::child(root, "folder");
    ASSERT_TRUE(folder);
    // The folder has no prefix and inherits the default namespace declared on the root.
    EXPECT_EQ(Xml::namespaceUri(folder), "urn:s");
    auto file = Xml::child(folder, "file");
    ASSERT_TRUE(file);
    EXPECT_EQ(Xml::localName(file), "file");
    EXPECT_EQ(Xml::namespaceUri(file), "urn:e");
    // Written as e:name in the source, yet found without its prefix.
    EXPECT_EQ(Xml::attr(file, "name"), "a.png");
    EXPECT_EQ(Xml::attrInt(file, "id"), 1);
    EXPECT_TRUE(Xml::attr(root, "e").empty());  // namespace declarations are not data
}
