/*
 * Derives scale factors from the screen size, keeps them in process-wide fields and uses them to
 * centre objects on the virtual stage. applyScreen has to run before the centring functions,
 * because the virtual size starts at 0.
 */
#include "client/game/common/Constants.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/display/DisplayObject.h"

namespace game::common {

Constants::ScaleFactors Constants::forScreen(int width, int height) {
    if (width <= 0 || height <= 0)
        throw engine::Error("scale factors: screen size " + std::to_string(width) + "x" +
                            std::to_string(height) + " is not positive");
    ScaleFactors k;
    // A 1280x720 screen gives scale 1.125, scale_x about 1.333 and a virtual size of 1137x640.
    k.scale = static_cast<double>(height) / standardHeight;
    k.scale_x = static_cast<double>(width) / standardWidth;
    // size / (height / 640) in whole numbers, so that no rounding of the scale moves the truncation
    k.virtualHeight = static_cast<int>(static_cast<long long>(height) * standardHeight / height);
    k.virtualWidth = static_cast<int>(static_cast<long long>(width) * standardHeight / height);
    k.isScaleWidth = static_cast<double>(width) / height < 1.5;
    return k;
}

void Constants::applyScreen(int width, int height) {
    // forScreen throws before any field is written, so a bad size leaves the previous factors
    // intact.
    const ScaleFactors k = forScreen(width, height);
    scale = k.scale;
    scale_x = k.scale_x;
    virtualWidth = k.virtualWidth;
    virtualHeight = k.virtualHeight;
    isScaleWidth = k.isScaleWidth;
}

void Constants::setToStageCenter(engine::DisplayObject& target, double gapX, double gapY, bool useSize) {
    const double w = useSize ? target.width() : 0;
    const double h = useSize ? target.height() : 0;
    // Gaps are in screen pixels and become virtual units here: 90 at scale 1.125 moves the object
    // by 80. Without useSize the object's origin, not its middle, lands on the centre.
    target.setX(static_cast<float>((virtualWidth - w) * 0.5 + gapX / scale));
    target.setY(static_cast<float>((virtualHeight - h) * 0.5 + gapY / scale));
}

void Constants::setXToStageCenter(engine::DisplayObject& target, double gapX, bool useSize) {
    const double w = useSize ? target.width() : 0;
    target.setX(static_cast<float>((virtualWidth - w) * 0.5 + gapX / scale));
}

}  // namespace game::common
