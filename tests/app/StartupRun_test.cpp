#include "GameRunFixture.h"

// The start-up road through the real executable.
namespace gamerun {

// An address longer than 16 characters, accepted by the registration, can be typed into the login dialog.
TEST_F(GameRun, AnAccountWithALongAddressLogsInByHand) {
    const Outcome r = game("--no-demo-account " + script("login-long.txt"), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    EXPECT_NE(r.err.find("login 'rather.long.name@example.org' type 2: status 20"), std::string::npos)
        << r.err;
}

}  // namespace gamerun
