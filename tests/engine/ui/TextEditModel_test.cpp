/*
 * Checks text editing without a stage: RestrictPattern decides which typed characters are kept,
 * and TextEditModel applies that filter, the length limit and the selection to each insert. Caret
 * and selection positions are byte offsets into UTF-8 text, while the length limit counts UTF-16
 * units, so tests with accents and emoji keep the two apart.
 */
#include "engine/ui/TextEditModel.h"

#include <gtest/gtest.h>

#include "engine/ui/RestrictPattern.h"
#include "engine/ui/Utf8.h"

using engine::RestrictPattern;
using engine::TextEditModel;

TEST(RestrictPattern, AcceptsRangesSinglesAndExclusions) {
    struct Case {
        const char* pattern;
        const char* typed;
        const char* kept;
    };
    // A leading ^ accepts everything but what follows, while a later one takes characters out of
    // the ranges before it: "a-z^q" turns "quiz" into "uiz". A backslash makes - or ^ an ordinary
    // character, and so does placing - last.
    for (auto c :
         {Case{"0-9", "a1b2-3", "123"}, Case{"1-7", "0189", "1"},
          Case{"0-9a-zA-Z@.", "Joe.B@x.io!#é", "Joe.B@x.io"}, Case{"^0-9", "a1b2", "ab"},
          Case{"a-z^q", "quiz", "uiz"}, Case{"\\-0-9", "-1+2", "-12"}, Case{"a-", "a-b", "a-"},
          Case{"\\^a", "^ab", "^a"}, Case{"é-ë", "eéêëì", "éêë"}, Case{"", "any thing", "any thing"}}) {
        EXPECT_EQ(RestrictPattern(c.pattern).filter(c.typed), c.kept) << c.pattern;
    }
}

TEST(TextEditModel, TypesUtf8AndBackspaceRemovesWholeCodePoints) {
    TextEditModel m;
    EXPECT_TRUE(m.insert("añ"));
    EXPECT_TRUE(m.insert("€😀"));
    EXPECT_EQ(m.text(), "añ€😀");
    // The steps remove four, three, two and one bytes in turn.
    for (const char* expected : {"añ€", "añ", "a", ""}) {
        EXPECT_TRUE(m.backspace());
        EXPECT_EQ(m.text(), expected);
    }
    EXPECT_FALSE(m.backspace());
    m.setText("xñy");
    // setText leaves the caret at the end, so it takes two moves to get in front of ñ.
    m.moveLeft();
    m.moveLeft();  // caret before ñ
    EXPECT_TRUE(m.deleteForward());
    EXPECT_EQ(m.text(), "xy");
}

TEST(TextEditModel, DropsMalformedBytesAndControlCharacters) {
    TextEditModel m;
    // A lead byte without its continuation, a stray continuation byte and an encoded surrogate are
    // dropped, as are the control characters. The literal is split after \xC3 because a hex escape
    // would otherwise take in the following b as another digit.
    m.insert(std::string("a\xC3") + "b\x80\xED\xA0\x80" + "c\x01\td");
    EXPECT_EQ(m.text(), "abcd");
    m.insert("e\r\nf");
    EXPECT_EQ(m.text(), "abcdef");
    m.setMultiline(true);
    // In multiline mode \r\n becomes a single line break, and so does \r alone.
    m.insert("\r\ng\rh");
    EXPECT_EQ(m.text(), "abcdef\ng\nh");
}

TEST(TextEditModel, MaxCharsCountsSixteenBitUnitsAndNeverSplitsACodePoint) {
    TextEditModel m;
    m.setMaxChars(4);
    m.insert("ab😀c");  // a b = 2, emoji = 2 units, c does not fit
    EXPECT_EQ(m.text(), "ab😀");
    EXPECT_FALSE(m.insert("d"));
    m.setText("abc");
    m.insert("😀");  // 3 + 2 > 4
    EXPECT_EQ(m.text(), "abc");
    m.insert("ñ");
    EXPECT_EQ(m.text(), "abcñ");
    // Replacing a selection makes room for what replaces it.
    m.setSelection(1, 3);
    EXPECT_TRUE(m.insert("XY"));
    EXPECT_EQ(m.text(), "aXYñ");
}

TEST(TextEditModel, SelectAllThenTypingReplacesEverything) {
    TextEditModel m;
    m.setRestrict("0-9");
    m.setText("hello");  // set by code: not restricted
    m.selectAll();
    EXPECT_EQ(m.selectedText(), "hello");
    EXPECT_FALSE(m.insert("x"));  // nothing typable: selection stays
    EXPECT_EQ(m.text(), "hello");
    EXPECT_TRUE(m.hasSelection());
    EXPECT_TRUE(m.insert("4x2"));
    EXPECT_EQ(m.text(), "42");
    EXPECT_EQ(m.caret(), 2u);
    EXPECT_FALSE(m.hasSelection());
}

TEST(TextEditModel, PasswordDisplayShowsOneMaskPerCodePoint) {
    TextEditModel m;
    m.setText("pá😀s");
    EXPECT_EQ(m.displayText(true), "****");
    EXPECT_EQ(m.displayText(true, "●"), "●●●●");
    EXPECT_EQ(m.displayText(false), "pá😀s");
    m.moveLeft();
    // In the text the caret is at byte 1 + 2 + 4 = 7, but in the masked form it stands after three
    // one-byte masks.
    EXPECT_EQ(m.displayCaret(true), 3u);
}

TEST(TextEditModel, CaretMovesByCodePointAndSelectionSnapsToBoundaries) {
    TextEditModel m;
    m.setText("aé");
    m.moveLeft();
    EXPECT_EQ(m.caret(), 1u);
    m.moveRight(true);
    EXPECT_EQ(m.selectedText(), "é");
    // é takes bytes 1 and 2, so offset 2 falls between them and moves back to 1.
    m.setSelection(0, 2);  // inside é: snaps back
    EXPECT_EQ(m.selectedText(), "a");
    m.moveHome();
    EXPECT_EQ(m.caret(), 0u);
    m.moveEnd();
    EXPECT_EQ(m.caret(), 3u);
    EXPECT_EQ(engine::utf8::utf16Length("a😀"), 3u);
}
