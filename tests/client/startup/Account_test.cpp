/*
 * Checks the text rules behind the login and registration dialogs through static functions,
 * without opening a dialog. Verification judges single strings, UserRegisterDlg::check combines
 * three fields into one message, a permission and marks per field, and UserLoginDlg splits and
 * normalises account text. The first two are driven by tables whose rows hold an input with its
 * full expected result, so a new rule needs a column and a changed one shows up by row.
 */
#include <gtest/gtest.h>

#include "client/game/view/login/UserLoginDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "client/game/view/login/Verification.h"

using game::view::login::UserLoginDlg;
using game::view::login::UserRegisterDlg;
using game::view::login::Verification;

TEST(Verification, TextRules) {
    struct Case {
        std::string text;
        bool sign, unicodes, mail;
    };
    // The rows sit on the borders of the rules. specialSign takes 6 characters (abc123) but not 5,
    // and 17 but not 18. specialUnicodes refuses blanks yet accepts an empty string. isMail wants
    // one @ with something before it, a dot in the domain and no two dots in a row, and it does
    // not trim, so a leading blank fails.
    for (const auto& c : std::vector<Case>{
             {"abc123", true, true, false},
             {"_abc123", false, true, false},
             {"abcde", false, true, false},
             {"a2345678901234567", true, true, false},
             {"a23456789012345678", false, true, false},
             {"a-b_c.d", false, true, false},
             {"has blank", false, false, false},
             {"", false, true, false},
             {"\xc3\xbe\xc3\xbe", false, true, false},  // U+00FE passes, U+00FF would not
             {"\xc3\xbf", false, false, false},
             {"player@mail.com", false, true, true},
             {"first.last@a-b.example.org", false, true, true},
             {"player@localhost", false, true, false},
             {"a..b@mail.com", false, true, false},
             {"@mail.com", false, true, false},
             {"a@b@mail.com", false, true, false},
             {" player@mail.com", false, false, false},
         }) {
        // The three functions are independent: a mail address fails specialSign because of its @
        // and dots, yet passes the other two.
        EXPECT_EQ(Verification::specialSign(c.text), c.sign) << c.text;
        EXPECT_EQ(Verification::specialUnicodes(c.text), c.unicodes) << c.text;
        EXPECT_EQ(Verification::isMail(c.text), c.mail) << c.text;
    }
}

TEST(RegistrationCheck, MessagesMarksAndPermission) {
    // Stands in for the language table: wrapping the key in angle brackets makes the message show
    // which keys were looked up and in what order.
    const auto text = [](const std::string& key) { return "<" + key + ">"; };
    struct Case {
        const char* what;
        // The fields are user, password and repeated password; the arrays of marks below use the
        // same order. A Field with true as its second value still shows its placeholder, which
        // counts as not filled in.
        std::array<UserRegisterDlg::Field, 3> fields;
        bool debug, mail;
        std::string message;
        bool can;
        std::array<bool, 3> visible, failed;
    };
    using F = UserRegisterDlg::Field;
    // A mark is visible exactly for the fields that are off their placeholder. A failed password
    // also fails the repeat after it, even where the repeat is long enough by itself, as with abc
    // and abcdef. A missing entry or a bad user name gives a message but marks nothing as failed.
    const std::vector<Case> cases{
        {"mail and matching passwords",
         {F{"me@mail.com"}, F{"secret1"}, F{"secret1"}},
         false,
         true,
         "",
         true,
         {true, true, true},
         {false, false, false}},
        {"letters only is no mail",
         {F{"player01"}, F{"secret1"}, F{"secret1"}},
         false,
         true,
         "<notinputMail>",
         false,
         {true, true, true},
         {false, false, false}},
        {"short password fails it and the fields after",
         {F{"me@mail.com"}, F{"abc"}, F{"abcdef"}},
         false,
         true,
         "<passwordRule>",
         false,
         {true, true, true},
         {false, true, true}},
        {"passwords differ",
         {F{"me@mail.com"}, F{"secret1"}, F{"secret2"}},
         false,
         true,
         "<passwordNoMatch>",
         false,
         {true, true, true},
         {false, true, true}},
        {"user left on its placeholder: one message names both",
         {F{"E-mail address", true}, F{"secret1"}, F{"secret1"}},
         false,
         true,
         "<userNotNull>    <passwordNotNull>",
         false,
         {false, true, true},
         {false, false, false}},
        {"both passwords on placeholders: one message names both",
         {F{"me@mail.com"}, F{"Password", true}, F{"Repeat password", true}},
         false,
         true,
         "<userNotNull>    <passwordNotNull>",
         false,
         {true, false, false},
         {false, false, false}},
        {"nothing filled in names both",
         {F{"E-mail address", true}, F{"Password", true}, F{"Repeat password", true}},
         false,
         true,
         "<userNotNull>    <passwordNotNull>",
         false,
         {false, false, false},
         {false, false, false}},
        {"debugging runtime skips the length rule",
         {F{"a@b.c"}, F{"abc"}, F{"abc"}},
         true,
         true,
         "",
         true,
         {true, true, true},
         {false, false, false}},
        {"other editions take any user name",
         {F{"player01"}, F{"secret1"}, F{"secret1"}},
         false,
         false,
         "",
         true,
         {true, true, true},
         {false, false, false}},
    };
    // Each case is copied because check writes the trimmed text back into the fields, which the
    // const table would not allow.
    for (auto c : cases) {
        const auto r = UserRegisterDlg::check(c.fields, c.debug, c.mail, text);
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(r.canRegister, c.can) << c.what;
        EXPECT_EQ(r.markVisible, c.visible) << c.what;
        EXPECT_EQ(r.markFailed, c.failed) << c.what;
    }
}

TEST(RegistrationCheck, TrimsTheFields) {
    // Trimming has to come before the other rules: isMail refuses blanks, and the two passwords
    // are equal only once the blank after one and before the other are gone.
    std::array<UserRegisterDlg::Field, 3> f{
        UserRegisterDlg::Field{"  me@mail.com "}, {"secret1 "}, {" secret1"}};
    const auto r = UserRegisterDlg::check(f, false, true, [](const std::string& k) { return k; });
    EXPECT_TRUE(r.canRegister);
    // The caller's own array is changed, so whatever is sent after the check uses the trimmed
    // text.
    EXPECT_EQ(f[0].text, "me@mail.com");
    EXPECT_EQ(f[2].text, "secret1");
}

TEST(LoginFields, StoredAccountAndNormalisedInput) {
    EXPECT_EQ(UserLoginDlg::splitAccount("me:pw"), (std::pair<std::string, std::string>{"me", "pw"}));
    // Only the first two parts are kept; whatever follows the second colon is dropped.
    EXPECT_EQ(UserLoginDlg::splitAccount("me:pw:rest"), (std::pair<std::string, std::string>{"me", "pw"}));
    // Without a colon the whole text is the name and the password is empty.
    EXPECT_EQ(UserLoginDlg::splitAccount("me"), (std::pair<std::string, std::string>{"me", ""}));
    // Normalising trims the ends and turns the letters to lower case.
    EXPECT_EQ(UserLoginDlg::normalise("  Me@Mail.COM "), "me@mail.com");
}
