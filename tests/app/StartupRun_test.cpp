#include "GameRunFixture.h"

// The start-up road through the real executable.
namespace gamerun {

// A version check answered "error" shows the server's text in the game's message dialog (no native
// alert), and its OK lets the player go on once the check passes.
TEST_F(GameRun, AVersionCheckErrorShowsItsTextInTheMessageDialog) {
    const Outcome r = game("--no-demo-account " + script("version-error.txt"), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
}

// An address longer than 16 characters, accepted by the registration, can be typed into the login dialog.
TEST_F(GameRun, AnAccountWithALongAddressLogsInByHand) {
    const Outcome r = game("--no-demo-account " + script("login-long.txt"), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    EXPECT_NE(r.err.find("login 'rather.long.name@example.org' type 2: status 20"), std::string::npos)
        << r.err;
}

}  // namespace gamerun
