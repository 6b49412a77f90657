#pragma once
#include <string>

#include "engine/core/Ptr.h"
#include "engine/display/Image.h"
#include "engine/render/Texture.h"

namespace game::common {

// Pictures and lists compiled into the app, available before any file is loaded.
class Assets {
public:
    // The embedded pictures ("asset classes").
    enum class Picture { Logo, Logo_FT, Logo_En, LoadingICO, LoadingICO_BG, RollTipsBG, Alpha_Backgroud };

    // The picture's texture, made on first request and kept for the process.
    static engine::Ptr<engine::Texture> getTexture(Picture picture);
    // A new image on the cached texture.
    static engine::Ptr<engine::Image> getImage(Picture picture);

    // The logo image that Main shows (on the engine's stage, above the layers) until the first loading
    // scene takes it over.
    inline static engine::Ptr<engine::Image> Logo_IMAGE;

    // The word-filter list: words separated by ",".
    static const std::string Dirtyword;
    // The random-name list as an XML document.
    static const std::string Username;
    // The English random-name list: names separated by "|".
    static const std::string Username_En;
};

}  // namespace game::common
