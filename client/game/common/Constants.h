#pragma once
#include <string>

namespace engine {
class DisplayObject;
}

namespace game::common {

// Process-wide values shared by every screen: design size, scale factors, platform flags, the selected
// server and the logged-in account.
class Constants {
public:
    // The scale factors of one screen size.
    struct ScaleFactors {
        double scale = 1;
        double scale_x = 1;
        int virtualWidth = 0;
        int virtualHeight = 0;
        bool isScaleWidth = false;
    };

    inline static int frameRate = 30;
    inline static int standardWidth = 960;
    inline static int standardHeight = 640;
    inline static int virtualEmbattleWidth = 419;
    inline static int virtualEmbattleHeight = 238;
    inline static int FullScreenWidth = 0;
    inline static int FullScreenHeight = 0;
    inline static double scale = 1;
    inline static double scale_x = 1;
    inline static int virtualWidth = 0;
    inline static int virtualHeight = 0;
    inline static bool isScaleWidth = false;
    inline static int TITLE_GAP = 72;
    inline static bool iOS = false;
    inline static bool WINDOWS = false;
    inline static bool ANDROID = false;
    inline static std::string smoothing = "bilinear";
    inline static double speed = 1;
    inline static std::string IP = "127.0.0.1";
    inline static int PORT = 8100;
    inline static std::string SERVER_NAME;
    inline static int SID = 0;
    inline static int UID = 0;
    inline static std::string username;
    inline static std::string password;

    // scale = height / 640, scale_x = width / 960, virtual size = screen size / scale (truncated),
    // isScaleWidth when width / height < 1.5. Zero or negative sizes throw engine::Error.
    static ScaleFactors forScreen(int width, int height);
    // Computes the factors for the screen and stores them in the fields above.
    static void applyScreen(int width, int height);

    static void setToStageCenter(engine::DisplayObject& target, double gapX = 0, double gapY = 0,
                                 bool useSize = true);
    static void setXToStageCenter(engine::DisplayObject& target, double gapX = 0, bool useSize = true);
};

}  // namespace game::common
