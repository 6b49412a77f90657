/*
 * Builds the scrolling town as one stack of children, where whatever is added later is drawn on
 * top: background, clouds, buildings, arrow, labels, figure. build needs to run once, after
 * construction, because it appends to the lists without clearing them. A tap travels from a
 * house's onClick through a shared hook to the callback given to the constructor, carrying the
 * building's name. The owner then scrolls with setOffset, which moves the whole container and
 * shifts the arrow inside it.
 */
#include "client/game/view/city/HouseContainer.h"

#include <algorithm>

#include "client/com/langue/Langue.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/view/city/HouseImage.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/render/Texture.h"
#include "engine/text/TextField.h"

namespace game::view::city {

using viewBase::LayoutKit;

// The index here pairs a building with its label text, so reordering the rows would rename
// buildings. Drawing order is set separately in build, which finds rows by name; a row named in
// neither of its lists is not built.
const std::vector<HouseContainer::Spot>& HouseContainer::spots() {
    static const std::vector<Spot> s{
        {"effcet_shop_house", true, 23, 330, 147, 395},
        {"effcet_society_house", false, 110, 146, 258, 173},
        {"effcet_magicball_house", true, 271, 387, 448, 416},
        {"effcet_tavern_house", true, 603, 407, 720, 430},
        {"effcet_lion_house", false, 623, 150, 617, 255},
        {"effcet_hecheng", true, 950, 478, 1074, 442},
        {"effcet_pvp_house", false, 929, 230, 1137, 272},
        {"effcet_hero_house", true, 1200, 419, 1382, 442},
        {"effcet_transcript_house", true, 1416, 154, 1614, 248},
        {"effcet_mainline_house", true, 1542, 427, 1608, 434},
    };
    return s;
}

HouseContainer::HouseContainer(std::function<void(const std::string&)> callback)
    : callback_(std::move(callback)) {}

void HouseContainer::build() {
    // The picture goes on in strips: the software renderer misreads one picture far wider than the
    // screen that hangs off its left edge.
    bg_ = std::make_shared<engine::Sprite>();
    bg_->setName("town_bg");
    if (auto bgTex = manager::AssetMgr::instance()->getTexture("town_bg")) {
        const float tw = bgTex->width(), th = bgTex->height();
        // The last strip takes what is left: a picture 1900 wide gives strips at 0, 480, 960 and
        // 1440, the last one 460 wide.
        for (float x = 0; x < tw; x += BG_STRIP) {
            auto strip = std::make_shared<engine::Image>(
                engine::Texture::fromRegion(bgTex, engine::Rectangle{x, 0, std::min(BG_STRIP, tw - x), th}));
            strip->setX(x);
            bg_->addChild(strip);
        }
    } else {
        auto standIn = std::make_shared<engine::Image>(LayoutKit::texture("town_bg", 0x4f7a48ff));
        standIn->setWidth(STAND_IN_W);
        standIn->setHeight(STAND_IN_H);
        bg_->addChild(standIn);
    }
    addChild(bg_);
    // Measured once the background is filled, since the clouds wrap at this width and are clipped
    // to this size.
    const int w = static_cast<int>(bg_->width()), h = static_cast<int>(bg_->height());
    for (const char* tex :
         {"town_cloud_layer1", "town_cloud_layer2", "town_cloud_layer1", "town_cloud_layer2"}) {
        auto c = std::make_shared<Cloud>(w, h, tex);
        addChild(c);
        c->play();
        clouds_.push_back(c);
    }
    auto hook = [this](House& house) {
        if (callback_) {
            // Calls a copy, because the callback may lead to dispose, which clears callback_ while
            // the function is still running.
            auto call = callback_;
            call(house.name());
        }
    };
    auto add = [&](const Spot& s) {
        engine::Ptr<House> house;
        if (!s.animated)
            house = std::make_shared<HouseImage>(s.name);
        else if (auto clip = spriter::AnimationCreator::instance()->createHouse(
                     s.name, manager::AssetMgr::instance()))
            house = std::make_shared<House>(s.name, clip, nullptr);
        else
            house = std::make_shared<HouseImage>(s.name);  // the picture stands in for a missing clip
        house->setPosition(s.x, s.y);
        house->onClick.add(hook);
        addChild(house);
        house->play();
        houses_.push_back(house);
    };
    // These three go in first and so lie behind the seven below wherever pictures overlap.
    for (const char* n : {"effcet_society_house", "effcet_lion_house", "effcet_pvp_house"})
        for (const auto& s : spots())
            if (std::string(s.name) == n) add(s);
    for (const char* n :
         {"effcet_transcript_house", "effcet_shop_house", "effcet_magicball_house", "effcet_hero_house",
          "effcet_hecheng", "effcet_tavern_house", "effcet_mainline_house"})
        for (const auto& s : spots())
            if (std::string(s.name) == n) add(s);

    if (auto a = spriter::AnimationCreator::instance()->createPlaying(
            "effect_zhuxianjiantou", manager::AssetMgr::instance(), "effect_zhuxianjiantou")) {
        arrow_ = a;
    } else {
        arrow_ = std::make_shared<engine::Image>(LayoutKit::texture("effect_zhuxianjiantou", 0xffd040ff));
    }
    arrow_->setName("effect_zhuxianjiantou");
    arrow_->setTouchable(false);
    arrow_->setPosition(ARROW_HOME_X, ARROW_Y);
    addChild(arrow_);

    auto names = com::langue::Langue::getLans("TOWN_HOUSE_NAME");
    // Surplus names are dropped, as they have no spot; with fewer names the remaining buildings
    // get no label.
    if (names.size() > spots().size()) names.resize(spots().size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto label = makeLabel(names[i]);
        // Centred across its own building at the spot's height: the demo's pictures are narrower than the
        // art the label spots were set for, so a sign at the spot's x hangs over the next building.
        float x = spots()[i].labelX;
        // The spot's labelX remains only when no such house was built. For bounds starting at 23
        // and 200 wide, a label 110 wide lands at 23 + 45 = 68.
        if (auto house = houseByName(spots()[i].name)) {
            const auto b = house->getBounds(this);
            x = b.x + (b.width - label->width()) / 2;
        }
        label->setPosition(x, spots()[i].labelY);
        label->setName("house_label_" + std::to_string(i));
        addChild(label);
        labels_.push_back(label);
        dispark::DisparkControl::dicDisplay[label->name()] = label;
    }
    if (auto clip = spriter::AnimationCreator::instance()->createPlaying(
            "role_100", manager::AssetMgr::instance(), "idle"))
        addChild(clip);
}

engine::Ptr<engine::Sprite> HouseContainer::makeLabel(const std::string& text) {
    auto label = std::make_shared<engine::Sprite>();
    label->setTouchable(false);
    auto img = std::make_shared<engine::Image>(LayoutKit::texture("house_label", 0x3a2a1ad0));
    // A picture this narrow is taken as unfit for a sign and stretched to 110 by 36. This has to
    // precede the text field, which copies the image's size.
    if (img->width() < 40) {
        img->setWidth(110);
        img->setHeight(36);
    }
    label->addChild(img);
    auto t = LayoutKit::text(0, 0, img->width(), img->height(), 24, 0xFFB400, true);
    // The format is changed in a local copy, so it takes effect only through setFormat.
    auto f = t->format();
    f.bold = true;
    t->setFormat(f);
    t->setText(text);
    label->addChild(t);
    return label;
}

float HouseContainer::townWidth() const {
    return bg_ ? bg_->width() : STAND_IN_W;
}

void HouseContainer::setOffset(float x) {
    setX(x);
    if (!arrow_) return;
    const float w = townWidth(), v = static_cast<float>(common::Constants::virtualWidth);
    // x is zero or negative as the town scrolls left. With a town 1900 wide and a view of 960 the
    // limit is -840. At x = -500 the arrow goes to 1420, which is 920 on screen, 40 short of the
    // right edge; at x = -900 it returns to its home at 1710, or 810 on screen.
    if (x > -w + v + 100)
        arrow_->setX(v - x - 40);
    else
        arrow_->setX(ARROW_HOME_X);
}

// Returns null for an unknown name, and for every name before build.
engine::Ptr<House> HouseContainer::houseByName(const std::string& name) const {
    for (const auto& h : houses_)
        if (h->name() == name) return h;
    return nullptr;
}

void HouseContainer::dispose() {
    // Cleared first, so a tap arriving during or after disposal reports nothing.
    callback_ = nullptr;
    // Houses and clouds sit on the shared juggler, which would otherwise go on advancing them.
    for (auto& h : houses_) h->stop();
    for (auto& c : clouds_) c->stop();
    Sprite::dispose();
}

}  // namespace game::view::city
