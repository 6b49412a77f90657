#include "client/game/view/pack/PackGrid.h"

#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::pack {

using L = viewBase::WidgetLayout;

namespace {
bool isSoul(std::int32_t type) {
    return type > 30000 && type < 40000;
}
std::string pictureOf(const data::WidgetData& item) {
    if (isSoul(item.type))
        if (auto hero = data::HeroData::hero.getValue(item.type))
            return common::Res::getHeroIconTextures(hero->show);
    return item.picture;
}
}  // namespace

PackGrid::PackGrid() {
    bg = L::image("ui_daojukuangdi", 0, 0, 98, 98);
    icon = L::image("ui_daojukuangdi", 4, 4, 90, 90);
    icon->setVisible(false);
    icon->setTouchable(false);
    frame = L::button(common::Res::getQualityToolTextures(0), 0, 0, 98, 98);
    frame->setName("frame");
    soul = L::image("ui_yingxionghun_tubiao_02", 64, 4, 30, 30);
    soul->setTouchable(false);
    soul->setVisible(false);
    count = L::text(10, 60, 85, 32, 24, 0xFFFFFF, engine::HAlign::Left);
    mark = L::image("ui_kexuanzhuangtai2", 31, 31, 36, 36);
    mark->setTouchable(false);
    mark->setVisible(false);
    for (const auto& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{bg, icon, frame, soul, count, mark})
        addChild(c);
}

std::string PackGrid::countText(const data::WidgetData& item) {
    if (item.pile != 0 && item.tab != 5) {
        if (item.tab == 2 && item.sort == 4) return "Lv " + std::to_string(item.level);
        return "x " + std::to_string(item.pile);
    }
    return item.level > 0 ? "+ " + std::to_string(item.level) : "";
}

void PackGrid::setData(std::shared_ptr<data::WidgetData> item) {
    data_ = std::move(item);
    isOff_ = false;
    // A refilled cell holds another item: its sale mark goes with the old one.
    clearMark();
    soul->setVisible(false);
    if (!data_) {
        icon->setVisible(false);
        count->setText("");
        frame->setUpState(L::texture(common::Res::getQualityToolTextures(0)));
        return;
    }
    frame->setUpState(L::texture(common::Res::getQualityToolTextures(data_->quality)));
    icon->setTexture(L::texture(pictureOf(*data_)));
    icon->setWidth(90);
    icon->setHeight(90);
    icon->setVisible(true);
    count->setText(countText(*data_));
    soul->setVisible(data_->pile != 0 && data_->tab != 5 && isSoul(data_->type));
}

void PackGrid::off() {
    setData(nullptr);
    frame->setUpState(L::texture("ui_daojukuangsuo"));
    isOff_ = true;
}

void PackGrid::select() {
    isSelect_ = !isSelect_;
    mark->setVisible(isSelect_);
}

void PackGrid::clearMark() {
    isSelect_ = false;
    mark->setVisible(false);
}

}  // namespace game::view::pack
