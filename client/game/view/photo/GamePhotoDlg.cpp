#include "client/game/view/photo/GamePhotoDlg.h"

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/EventType.h"
#include "client/game/data/ConfigData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/view/photo/NewGamePhotoRender.h"
#include "engine/ui/ListCollection.h"

namespace game::view::photo {

std::string GamePhotoDlg::choiceRefusal(int tollgateID, int arenaGuide, int picture, int id) {
    if (tollgateID <= arenaGuide) return "didNotReach";
    if (picture == id) return "useTheirOwnAvatar";
    return "";
}

void GamePhotoDlg::init() {
    setName("GamePhotoDlg");
    enableTween = true;
    txt_name->setText(com::langue::Langue::getLangue("SelectAvatar"));
    rows_ = game::data::GamePhotoData::hashMapPhoto.values();
    engine::ListLayout layout = list_bag->layout();
    layout.type = engine::LayoutType::TiledRows;
    layout.setGap(5);
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_bag->setLayout(layout);
    list_bag->setItemSize(NewGamePhotoRender::SIZE, NewGamePhotoRender::SIZE);
    list_bag->setItemRendererFactory([] { return std::make_shared<NewGamePhotoRender>(); });
    list_bag->setDataProvider(engine::ListCollection::of(rows_));
    clickBackroundClose();
}

void GamePhotoDlg::addListenerHandler() {
    GamePhotoDlgBase::addListenerHandler();
    addViewListener(list_bag, engine::Event::CHANGE, delegate(&GamePhotoDlg::onChoose));
    addContextListener(com::view::EventType::UP_HEROPHOTO, delegate(&GamePhotoDlg::onChanged));
}

void GamePhotoDlg::show() {
    setToCenter();
}

void GamePhotoDlg::onChoose(engine::Event&) {
    const int i = list_bag->selectedIndex();
    if (i < 0 || i >= static_cast<int>(rows_.size())) return;
    const auto& row = rows_[static_cast<std::size_t>(i)];
    auto game = managers::GameMgr::instance();
    const auto tip = choiceRefusal(game->tollgateID, game::data::ConfigData::instance()->arenaGuide,
                                   game->picture, row->id);
    if (!tip.empty()) {
        com::utils::RollTips::addLangue(tip);
        return;
    }
    net::message::RoleInfomationMessage::sendeHeroPhoto(row->id);
}

void GamePhotoDlg::onChanged(engine::Event&) {
    close();
}

}  // namespace game::view::photo
