#include "client/game/view/arena/ArenaEmbattleDialog.h"

#include <algorithm>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/dragDrop/DragDropManager.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/common/Constants.h"
#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/c/CColiseumPoses.h"
#include "client/game/net/data/s/SColiseumPoses.h"
#include "client/game/net/data/s/SGetColiseumPoses.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/ui/DragData.h"
#include "engine/ui/DragDropEvent.h"
#include "engine/ui/DragDropManager.h"

namespace game::view::arena {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRPvpInfoManager;
using viewBase::LayoutKit;

namespace {

void drawHero(const ArenaEmbattleDialog::Slot& s, const std::shared_ptr<data::HeroData>& h) {
    s.hero_icon->setTexture(LayoutKit::texture(h ? common::Res::getHeroIconTextures(h->show)
                                                 : "ui_gongyong_100yingxiongkuang_kong"));
    s.heroQuality->setTexture(
        LayoutKit::texture(h ? common::Res::getQualityHeroTextures(h->quality) : "ui_touxiangkuang_01"));
}

}  // namespace

ArenaEmbattleDialog::ArenaEmbattleDialog() = default;
ArenaEmbattleDialog::~ArenaEmbattleDialog() = default;

void ArenaEmbattleDialog::init() {
    enableTween = true;
    clickBackroundClose(0.1f);
    const auto titles = com::langue::Langue::getLans("title_rank_name");
    txtPowerTitle->setText(titles.size() > 1 ? titles[1] : std::string());
    enter_Scale9Button->setText(titles.size() > 2 ? titles[2] : std::string());
    for (std::size_t i = 0; i < entries.size(); ++i)
        wire(entries[i].bg, {ArenaLineUp::End::Entry, static_cast<int>(i)});
    for (int c = 1; c <= 9; ++c) wire(emb[static_cast<std::size_t>(c - 1)].bg, {ArenaLineUp::End::Cell, c});
}

std::shared_ptr<data::HeroData> ArenaEmbattleDialog::heroOf(const EndRecord& end) const {
    if (end.kind == ArenaLineUp::End::Cell) return lineUp.heroAt(end.pos);
    if (end.kind == ArenaLineUp::End::Entry && end.pos >= 0 &&
        static_cast<std::size_t>(end.pos) < lineUp.heroList().size())
        return lineUp.heroList()[static_cast<std::size_t>(end.pos)];
    return nullptr;
}

void ArenaEmbattleDialog::wire(const engine::Ptr<engine::Button>& bg, EndRecord end) {
    engine::Button* button = bg.get();  // the listeners live on the button itself
    bg->addEventListener(engine::Event::TRIGGERED, [this, end](engine::Event&) {
        if (dragged_) return;
        if (end.kind == ArenaLineUp::End::Entry) {
            if (auto refusal = lineUp.tapEntry(heroOf(end)); !refusal.empty())
                com::utils::RollTips::addLangue(refusal);
        } else {
            lineUp.tapCell(end.pos);
        }
        refresh();
    });
    bg->addEventListener(engine::Event::TOUCH,
                         [this, button, end](engine::Event& e) { onSlotTouch(*button, end, e); });
    // Every cell and entry takes a drag, with or without a hero.
    bg->addEventListener(engine::DragDropEvent::DRAG_ENTER, [button](engine::Event&) {
        if (auto* dd = com::dragDrop::DragDropManager::instance()) dd->acceptDrag(button);
    });
    bg->addEventListener(engine::DragDropEvent::DRAG_DROP, [end](engine::Event& e) {
        if (auto* d = dynamic_cast<engine::DragDropEvent*>(&e); d && d->dragData())
            d->dragData()->setDataForFormat("taget_data", end);
    });
    bg->addEventListener(engine::DragDropEvent::DRAG_COMPLETE,
                         [this, end](engine::Event& e) { onDragComplete(end, e); });
}

void ArenaEmbattleDialog::onSlotTouch(engine::Button& bg, EndRecord end, engine::Event& e) {
    auto* t = dynamic_cast<engine::TouchEvent*>(&e);
    if (!t) return;
    if (t->getTouch(&bg, engine::TouchPhase::Began)) {
        dragged_ = false;
        return;
    }
    const engine::Touch* moved = t->getTouch(&bg, engine::TouchPhase::Moved);
    auto* dd = com::dragDrop::DragDropManager::instance();
    if (!moved || !dd || dd->isDragging() || dragged_) return;
    auto hero = heroOf(end);
    if (!hero || hero->id <= 0) return;
    dragged_ = true;
    auto data = std::make_shared<engine::DragData>();
    data->setDataForFormat("cur_data", end);
    auto avatar =
        std::make_shared<engine::Image>(LayoutKit::texture(common::Res::getHeroIconTextures(hero->show)));
    avatar->setScale(static_cast<float>(common::Constants::scale));
    dd->startDrag(bg.shared_from_this(), *moved, data, avatar, -bg.width() / 2, -bg.height() / 2);
}

void ArenaEmbattleDialog::onDragComplete(EndRecord from, engine::Event& e) {
    auto* d = dynamic_cast<engine::DragDropEvent*>(&e);
    if (!d || !d->dragData()) return;
    const auto* cur = d->dragData()->get<EndRecord>("cur_data");
    const auto* to = d->dragData()->get<EndRecord>("taget_data");
    if (cur) from = *cur;
    const EndRecord target = to ? *to : EndRecord{};
    const auto hero = from.kind == ArenaLineUp::End::Entry ? heroOf(from) : nullptr;
    if (auto refusal = lineUp.drop(from.kind, hero, from.pos, target.kind, target.pos); !refusal.empty())
        com::utils::RollTips::addLangue(refusal);
    refresh();
}

void ArenaEmbattleDialog::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(enter_Scale9Button, engine::Event::TRIGGERED, delegate(&ArenaEmbattleDialog::onEnter));
    ZRFunctionManager::registerFunction(ZRGlobalDef::PVP_UPDATE_BATTLE,
                                        {this, &ArenaEmbattleDialog::onSaved});
}

void ArenaEmbattleDialog::show() {
    setToCenter();
    auto saved = net::message::Message::messageOf<net::data::s::SGetColiseumPoses>(_parameter);
    if (!saved) return;
    if (!loaded_) {
        std::vector<std::shared_ptr<data::HeroData>> heroes;
        auto owned = managers::HeroDataMgr::instance()->hash;
        auto keys = owned.keys();
        std::sort(keys.begin(), keys.end());
        for (auto k : keys) heroes.push_back(owned.getValue(k));
        std::vector<std::pair<std::int32_t, std::int32_t>> poses;
        for (const auto& p : saved->poses)
            if (p) poses.emplace_back(p->id, p->pos);
        lineUp.load(heroes, poses);
        loaded_ = true;
    }
    refresh();
}

void ArenaEmbattleDialog::refresh() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto h = i < lineUp.heroList().size() ? lineUp.heroList()[i] : nullptr;
        drawHero(entries[i], h);
        entries[i].gou->setVisible(h && lineUp.cellOf(h) > 0);
        entries[i].bg->setTouchable(h != nullptr);
    }
    for (int c = 1; c <= 9; ++c) drawHero(emb[static_cast<std::size_t>(c - 1)], lineUp.heroAt(c));
    txtPower->setText(std::to_string(lineUp.power()));
}

void ArenaEmbattleDialog::onEnter(engine::Event&) {
    sent_ = lineUp.placements();
    if (sent_.empty()) {
        com::utils::RollTips::addLangue("Defensive_defensive_hero");
        return;
    }
    auto req = std::make_shared<net::data::c::CColiseumPoses>();
    for (const auto& [id, pos] : sent_) {
        auto vo = std::make_shared<net::data::vo::coliseumPosesVO>();
        vo->id = id;
        vo->pos = static_cast<std::uint8_t>(pos);
        req->poses.push_back(vo);
    }
    com::utils::ShowLoader::add();
    sendMessage(req);
}

void ArenaEmbattleDialog::onSaved(const std::vector<std::any>& args) {
    com::utils::ShowLoader::remove();
    auto m = args.empty() ? nullptr : net::message::Message::messageOf<net::data::s::SColiseumPoses>(args[0]);
    if (!m || m->code != 0) {
        com::utils::RollTips::addLangue("activityCode127");
        refresh();
        return;
    }
    const auto pvp = ZRPvpInfoManager::instance();
    if (!pvp->onbattle) pvp->onbattle = std::make_shared<net::data::s::SGetColiseumPoses>();
    pvp->onbattle->poses.clear();
    for (const auto& [id, pos] : sent_) {
        auto vo = std::make_shared<net::data::vo::coliseumPosesVO>();
        vo->id = id;
        vo->pos = static_cast<std::uint8_t>(pos);
        pvp->onbattle->poses.push_back(vo);
    }
    ZRFunctionManager::executeFunction(ZRGlobalDef::PVP_GET_BATTLE, pvp->onbattle);
    close();
    com::utils::RollTips::addLangue("Successful_lineup");
}

void ArenaEmbattleDialog::dispose() {
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_UPDATE_BATTLE, {this, &ArenaEmbattleDialog::onSaved});
    Dialog::dispose();
}

}  // namespace game::view::arena
