#pragma once
#include <functional>
#include <string>
#include <vector>

#include "client/game/view/city/Cloud.h"
#include "client/game/view/city/House.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::view::city {

// The wide town picture that the town scene scrolls: background, clouds, the ten buildings, the
// main-line arrow, the name labels (unlock anchors "house_label_<i>") and the idle figure.
class HouseContainer : public engine::Sprite {
public:
    static constexpr float ARROW_Y = 577, ARROW_HOME_X = 1710;
    // The size of the town when the background picture is missing.
    static constexpr float STAND_IN_W = 1900, STAND_IN_H = 640;
    // The widest piece of the background drawn as one picture.
    static constexpr float BG_STRIP = 480;
    struct Spot {
        const char* name;
        bool animated;
        float x, y, labelX, labelY;
    };
    // By label index: the order of the language value "TOWN_HOUSE_NAME".
    static const std::vector<Spot>& spots();

    explicit HouseContainer(std::function<void(const std::string&)> callback);
    void build();
    // The scroll offset; it also places the arrow.
    void setOffset(float x);
    float townWidth() const;

    engine::Ptr<House> houseByName(const std::string& name) const;
    const std::vector<engine::Ptr<House>>& houses() const { return houses_; }
    const std::vector<engine::Ptr<Cloud>>& clouds() const { return clouds_; }
    const std::vector<engine::Ptr<engine::Sprite>>& labels() const { return labels_; }
    const engine::Ptr<engine::DisplayObject>& arrow() const { return arrow_; }
    void dispose() override;

private:
    engine::Ptr<engine::Sprite> makeLabel(const std::string& text);

    std::function<void(const std::string&)> callback_;
    engine::Ptr<engine::Sprite> bg_;
    engine::Ptr<engine::DisplayObject> arrow_;
    std::vector<engine::Ptr<House>> houses_;
    std::vector<engine::Ptr<Cloud>> clouds_;
    std::vector<engine::Ptr<engine::Sprite>> labels_;
};

}  // namespace game::view::city
