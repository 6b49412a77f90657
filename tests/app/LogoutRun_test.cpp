#include <regex>
#include <string>

#include "GameRunFixture.h"

namespace gamerun {
namespace {

// The first match of `pattern`'s group 1 on a dump line that starts with `field`.
std::string fieldValue(const std::string& dump, const std::string& field, const std::string& pattern) {
    std::smatch m;
    const std::regex re("(^|\\n) *" + field + " [^\\n]*" + pattern);
    return std::regex_search(dump, m, re) ? m[2].str() : std::string();
}

TEST_F(GameRun, ASecondAccountAfterTheLogoutStartsFromNothingOfTheFirst) {
    const Outcome r = game("--no-demo-account " + script("two-accounts.txt"), "two", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    const std::string firstTown = readFile(dir / "o/first-town.txt"),
                      secondTown = readFile(dir / "o/second-town.txt");
    // The first player's menu bar was unfolded (at y 0); the second's town starts with it folded away.
    EXPECT_EQ(fieldValue(firstTown, "cityMenubar", "y=(-?[0-9.]+)"), "0");
    const std::string folded = fieldValue(secondTown, "cityMenubar", "y=(-?[0-9.]+)");
    ASSERT_FALSE(folded.empty()) << secondTown.substr(0, 400);
    EXPECT_LT(std::stod(folded), 0);
    // The second player logged in on the same run, after the first one's logout closed its connection.
    const auto firstLogin = r.err.find("login 'first@example.com'"),
               closed = r.err.find("closed by the client");
    ASSERT_NE(firstLogin, std::string::npos) << r.err;
    ASSERT_NE(closed, std::string::npos) << r.err;
    EXPECT_LT(firstLogin, closed);
    EXPECT_NE(r.err.find("login 'second@example.com'", closed), std::string::npos) << r.err;
    // The first player's VIP level and code are not the second's (the script checked the tasks and
    // the first-recharge gift).
    const std::string firstPage = readFile(dir / "o/first-settings.txt"),
                      secondPage = readFile(dir / "o/second-settings.txt");
    EXPECT_EQ(fieldValue(firstPage, "txt_vip", "text=\"([0-9]+)\""), "1");
    EXPECT_EQ(fieldValue(secondPage, "txt_vip", "text=\"([0-9]+)\""), "0");
    const std::string firstCode = fieldValue(firstPage, "txt_code", "text=\"([0-9]+)\""),
                      secondCode = fieldValue(secondPage, "txt_code", "text=\"([0-9]+)\"");
    EXPECT_NE(firstCode, "0");
    EXPECT_NE(secondCode, "0");
    EXPECT_NE(firstCode, secondCode);
}

}  // namespace
}  // namespace gamerun
