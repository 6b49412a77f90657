#pragma once
#include <string>

#include "client/com/scene/BaseScene.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Quad;
class TextField;
}  // namespace engine
namespace spriter {
class SpriterClip;
}

namespace game::scene {

// The presentation the loading scenes share: the edition's logo taken over from the native display, the
// progress-bar clip "progressbar_home" (a plain bar when the clip cannot be made) and one status line.
class LoadingScene : public com::scene::BaseScene {
public:
    static constexpr const char* BAR = "progressbar_home";

    // The status line.
    void setText(const std::string& value);
    std::string text() const;
    // The bar's position in its animation, as a fraction of the length (0 to 1).
    double barPosition() const { return barPosition_; }
    int ratio() const { return ratio_; }

    engine::Ptr<spriter::SpriterClip> progressbar;
    engine::Ptr<engine::TextField> titleTxt;
    engine::Ptr<engine::Image> image;
    float bg_height = 0;

    void dispose() override;

protected:
    // Builds logo, bar and text (text height 42 or 40).
    void buildPresentation(float textHeight);
    // Seeks the bar to `percent` of its animation and stops it there.
    void seekBar(double percent);
    // Bar centred 20 units below the logo, text 20 units below the bar.
    void place();
    // The asset-phase form: nothing unless above the last value; the bar at value − 1 percent.
    void setRatio(int value, const std::string& loaderText);

    int ratio_ = 0;

private:
    void takeOverLogo();
    float designWidth() const;

    engine::Ptr<engine::Quad> fallbackBack_;
    engine::Ptr<engine::Quad> fallbackBar_;
    double barPosition_ = 0;
};

}  // namespace game::scene
