/*
 * Prepares chat text for display and for the wire, and fits objects to the screen. Link and colour
 * work is forwarded to ChatText; parseText and toStringBytes resolve links first, so widths and
 * sizes are those of the text with item names in it. Widths come from measureText, which builds
 * one hidden field on demand and reuses its font. autoAdaptiveSize depends on the screen values in
 * Constants being set beforehand.
 */
#include "client/game/common/ZRGlobalFunction.h"

#include "client/com/utils/StringUtil.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/ChatText.h"
#include "client/game/common/Constants.h"
#include "engine/display/DisplayObject.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace game::common {

namespace {

double stageRatio() {
    const double w = Constants::FullScreenWidth, h = Constants::FullScreenHeight;
    // Until the full-screen height is set, the design ratio 960 / 640 = 1.5 stands in, which also
    // avoids dividing by zero.
    return h > 0 ? w / h : 1.5;
}

}  // namespace

std::string ZRGlobalFunction::replaceToItem(const std::string& keyword, const std::string& content,
                                            bool isSystem) {
    return ChatText::replaceToItem(keyword, content, isSystem);
}

std::string ZRGlobalFunction::parseStrToItem(const std::string& str, bool isSystem) {
    return ChatText::parseStrToItem(str, isSystem);
}

float ZRGlobalFunction::measureText(const std::string& text) {
    // A replacement function bypasses the field entirely, so no font is needed.
    if (measure) return measure(text);
    if (!cacheTF) {
        auto fonts = com::view::ViewRuntime::fonts();
        // The cached field keeps the registry it was created with; fonts set in ViewRuntime
        // afterwards do not replace it.
        if (!fonts) fonts = std::make_shared<engine::FontRegistry>();
        engine::TextFormat format;
        format.font = "Verdana";
        format.size = FONT_SIZE;
        format.color = 0xFFFFFF;
        format.bold = true;  // rows are bold
        format.hAlign = engine::HAlign::Left;
        format.kerning = true;
        cacheTF = engine::TextField::create(fonts, 4096, FONT_SIZE * 2, "", format);
        cacheTF->setMarkupEnabled(false);
        cacheTF->setVisible(false);
        cacheTF->setTouchable(false);
    }
    const auto& font = cacheTF->font();
    const float size = cacheTF->format().size;
    const bool kerning = cacheTF->format().kerning;
    float width = 0;
    char32_t previous = 0;
    for (char32_t cp : engine::TextLayout::decodeUtf8(text)) {
        // Kerning applies between two characters, so the first one, with `previous` still 0, adds
        // only its advance.
        if (previous && kerning) width += font->kerning(previous, cp, size);
        width += font->advance(cp, size);
        previous = cp;
    }
    return width;
}

std::vector<std::string> ZRGlobalFunction::parseText(const std::string& content, float txt_width) {
    const std::string text = parseStrToItem(content);
    // Text that fits, including empty text at a width of 0 or more, gives exactly one line.
    if (measureText(text) <= txt_width) return {text};
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); i = engine::utf8::nextBoundary(text, i)) {
        // The piece measured ends before the character at i. With characters 10 wide and txt_width
        // 25, "abcde" is cut at 30 into "abc" and "de", so a line can be wider than txt_width.
        // Requiring i > start prevents empty lines.
        if (i > start && measureText(text.substr(start, i - start)) >= txt_width) {
            lines.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

engine::ByteArray ZRGlobalFunction::toStringBytes(const std::string& str) {
    engine::ByteArray bytes;
    const std::string text = parseStrToItem(str);
    if (text.empty()) return bytes;
    // Longer than a wire string can say: the length alone shows it is over every limit.
    if (text.size() > 0xFFFF) {
        // The prefix stays at 65535 while the full text follows, so bytes.length() comes out above
        // 65537.
        bytes.writeU16(0xFFFF);
        bytes.writeUTFBytes(text);
    } else {
        bytes.writeUTF(text);
    }
    // Rewinds so that a reader starts at the length prefix.
    bytes.setPosition(0);
    return bytes;
}

std::vector<std::string> ZRGlobalFunction::bytesToString(engine::ByteArray& bytes, int rowMax) {
    std::vector<std::string> rows;
    // Too short for a length prefix, as with the empty buffer toStringBytes returns for empty
    // text.
    if (bytes.length() < 2) return rows;
    bytes.setPosition(0);
    const std::string text = bytes.readUTF();
    std::string row;
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = i;
        // decode moves i past the character, so from..i spans all its bytes and none is split
        // between rows.
        const char32_t cp = engine::utf8::decode(text, i);
        row += text.substr(from, i - from);
        count += cp > 0xFF ? 2 : 1;
        // With rowMax 4 a row closes after "abcd" or after two characters beyond 0xFF.
        if (count >= rowMax) {
            rows.push_back(row);
            row.clear();
            count = 0;
        }
    }
    // Text that exactly fills its last row leaves nothing here, so no blank row is added.
    if (!row.empty()) rows.push_back(row);
    return rows;
}

std::string ZRGlobalFunction::toHTMLStyle(const std::string& color, const std::string& content, float size) {
    return ChatText::toHTMLStyle(color, content, size);
}

std::string ZRGlobalFunction::assemblySysMsgColor(const std::string& content, const std::string& name) {
    return ChatText::assemblySysMsgColor(content, name);
}

std::string ZRGlobalFunction::giveAddColor(const std::string& endLine) {
    return ChatText::giveAddColor(endLine);
}

std::string ZRGlobalFunction::getQualityColor(int quality) {
    return ChatText::getQualityColor(quality);
}

void ZRGlobalFunction::autoAdaptiveSize(engine::DisplayObject& child) {
    const double ratio = stageRatio();
    // Screens narrower than 3:2 are fitted by width: 1024x768 gives about 1.067, where the
    // height-based scale would be 1.2 and make 960 units wider than the screen.
    const double scale = ratio < 1.5 ? Constants::FullScreenWidth / 960.0 : Constants::scale;
    child.setScale(static_cast<float>(scale));
}

}  // namespace game::common
