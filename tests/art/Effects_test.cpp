#include <gtest/gtest.h>

#include <filesystem>

#include "FigureSheet.h"

namespace art_test {
namespace {

// The task dialog's claim mark "effect_036" and the reward reveal burst of the same clip leave their
// middle clear, where the caption they ring sits, at every key of both animations: not even a faint wash
// covers it.
TEST(Effects, TheClaimRingKeepsItsMiddleClear) {
    const FigureSheet clip(std::filesystem::path(GAME_BINARY_DIR) / "assets/effect/effect_036", "effect_036");
    for (const char* action : {"round", "effect_036"}) {
        ASSERT_GT(clip.keys(action), 0) << action;
        int shown = 0;
        for (int k = 0; k < clip.keys(action); ++k) {
            const Mask m = clip.silhouette(action, k, 160, 120, 16);
            int covered = 0, ring = 0;
            for (int y = 0; y < m.h; ++y)
                for (int x = 0; x < m.w; ++x) {
                    const double r = std::hypot(x + 0.5 - 160, y + 0.5 - 120);
                    if (!m.on[y * m.w + x]) continue;
                    covered += r < 24;
                    ring += r >= 24;
                }
            EXPECT_EQ(covered, 0) << action << " key " << k << " covers the middle";
            shown += ring > 0;
        }
        EXPECT_GT(shown, 0) << action << " shows nothing";
    }
}

}  // namespace
}  // namespace art_test
