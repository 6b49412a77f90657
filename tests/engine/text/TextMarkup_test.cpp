/*
 * Runs parseMarkup over a table of inputs and compares the whole list of runs, so a wrong split
 * fails just as a wrong colour does. Malformed or unknown tags stay in the text, while a known tag
 * with an unreadable colour disappears. The last test passes text through escapeMarkup first and
 * expects one run equal to the input.
 */
#include "engine/text/TextMarkup.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TextMarkup, SplitsColourRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // No tag in the table uses this colour, so a run that carries it took the default.
    const std::uint32_t d = 0x111111;
    for (const auto& c : std::vector<Case>{
             {"plain", {{"plain", d}}},
             {"a<font color=\"#ff0000\">red</font>b", {{"a", d}, {"red", 0xff0000}, {"b", d}}},
             {"<font color='#00FF00'>g<font color=\"#0000ff\">b</font>g</font>",
              {{"g", 0x00ff00}, {"b", 0x0000ff}, {"g", 0x00ff00}}},
             {"<font color=\"0x123456\">x</font>", {{"x", 0x123456}}},
             {"<font color=\"bogus\">x</font>y", {{"xy", d}}},  // a bad colour keeps the current one
             {"1 < 2 & 3 > 2", {{"1 < 2 & 3 > 2", d}}},
             {"&lt;font color=&quot;#ff0000&quot;&gt;", {{"<font color=\"#ff0000\">", d}}},
             {"</font>stray", {{"</font>stray", d}}},
             {"<font color=\"#ff0000\">unclosed", {{"unclosed", 0xff0000}}},
             {"<fontx>", {{"<fontx>", d}}},
             // The chat's bold runs: upper-case names, a size, the bold marks dropped.
             {"<FONT COLOR='#FFCC00'  SIZE='24'><B>gold</B></FONT>a", {{"gold", 0xffcc00}, {"a", d}}},
             {"<b>x</b><bx>", {{"x<bx>", d}}},
             {"", {}},
         }) {
        EXPECT_EQ(parseMarkup(c.text, d), c.runs) << c.text;
    }
}

TEST(TextMarkup, EscapedPlayerTextShowsLiterally) {
    for (const char* text : {"<font color=\"#ff0000\">fake</font>", "a&lt;b", "<3 & >.<", "plain"}) {
        // "a&lt;b" must come back with its entity unread, so escaping has to cover the ampersand
        // too.
        auto runs = parseMarkup(escapeMarkup(text), 0);
        ASSERT_EQ(runs.size(), 1u) << text;
        EXPECT_EQ(runs[0].text, text);
        EXPECT_EQ(runs[0].color, 0u);
    }
}
