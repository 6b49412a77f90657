/*
 * Runs the orb drawing tab: it asks the server for an orb at one of five levels, keeps the results
 * in magicVector_ and lets the player sell marked ones or clear the list into the bag. Requests go
 * out with the loader shown, and handleNotification applies the reply, repaints and takes the
 * loader down. magicState decides which levels are open; showMagicState turns it into masks,
 * arrows and the level for the automatic button. showGrids rebuilds dataProvider_ from
 * magicVector_ with shared record pointers, so a record's selected flag is the same one in both
 * lists. init must come first, since the other methods index levels_ and cells_.
 */
#include "client/game/view/magicShop/view/MagicObrGetView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/MagicorbsData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CGetMagicOrbs.h"
#include "client/game/net/data/c/CMagicOrbsState.h"
#include "client/game/net/data/c/COversellItem.h"
#include "client/game/net/data/s/SGetMagicOrbs.h"
#include "client/game/net/data/s/SMagicOrbsState.h"
#include "client/game/net/data/s/SOversellItem.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/magicShop/render/SarahRenderView.h"
#include "client/game/view/magicShop/view/OrbReveal.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/ViewWidget.h"
#include "engine/anim/Juggler.h"

namespace game::view::magicShop::view {

using L = viewBase::WidgetLayout;
using com::langue::Langue;
using net::message::Message;
namespace s = net::data::s;
namespace c = net::data::c;

// The cell names built here are more than labels: onLevel reads the level number back out of
// "sarah_N", so the two must change together.
void MagicObrGetView::init() {
    for (int level = 1; level <= LEVELS; ++level) {
        auto cell = std::make_shared<render::SarahRenderView>();
        cell->setName("sarah_" + std::to_string(level));
        cell->setPosition(20 + 120 * static_cast<float>(level - 1), 0);
        auto row = game::data::MagicorbsData::hash.getValue(level);
        // A level without a table row still gets a button, with price 0 in coin type 1;
        // getMagicOrbs later refuses the draw for the same missing row.
        cell->setData(
            {"icon_120" + std::to_string(level), row ? row->coinCount : 0, row ? row->coinType : 1});
        // Level 1 gets no mask because it never closes. On the other levels the mask is only a
        // picture that takes no taps; showMagicState blocks a closed level by switching off btn_bg
        // itself.
        if (level > 1) {
            auto mask = L::image("ui_baozhuchouqu_00_anniu", 0, 0);
            mask->setName("mask");
            mask->setTouchable(false);
            cell->addChild(mask);
        }
        addChild(cell);
        registerField(cell->name(), cell);
        levels_.push_back(cell);
    }
    sell_Scale9Button->setText(Langue::getLangue("SELL"));
    const auto captions = Langue::getLans("jg_desz_moneytype");
    complete_Scale9Button->setText(captions.size() > 2 ? captions[2] : std::string());
    for (int i = 0; i < MAX_KEPT; ++i) {
        auto cell = com::view::Clickable::create<render::MagicRender>();
        cell->setName("cell_" + std::to_string(i));
        // Six cells to a row: cell 8 lands in column 2 of row 1, counting from 0.
        cell->setPosition(static_cast<float>(i % 6) * render::MagicRender::SIZE,
                          static_cast<float>(i / 6) * render::MagicRender::SIZE);
        list_orb->addChild(cell);
        cells_.push_back(cell);
    }
}

// Levels count from 1 and levels_ from 0, so level 3 gives levels_[2]; a level outside 1 to 5
// gives null.
engine::Ptr<engine::DisplayObjectContainer> MagicObrGetView::levelButton(int level) const {
    if (level < 1 || level > LEVELS) return nullptr;
    return levels_[static_cast<std::size_t>(level - 1)];
}

void MagicObrGetView::addListenerHandler() {
    for (const auto& cell : levels_)
        addViewListener(std::dynamic_pointer_cast<engine::EventDispatcher>(cell->getChildByName("btn_bg")),
                        engine::Event::TRIGGERED, delegate(&MagicObrGetView::onLevel));
    addViewListener(btn_automatic, engine::Event::TRIGGERED, delegate(&MagicObrGetView::onAutomatic));
    addViewListener(sell_Scale9Button, engine::Event::TRIGGERED, delegate(&MagicObrGetView::onSell));
    addViewListener(complete_Scale9Button, engine::Event::TRIGGERED,
                    delegate(&MagicObrGetView::onCompleteToPack));
}

void MagicObrGetView::show() {
    sendMessage<c::CMagicOrbsState>();
    com::utils::ShowLoader::add();
    showGrids(false);
}

void MagicObrGetView::dispose() {
    viewBase::MagicObrGetViewBase::dispose();
}

std::vector<std::string> MagicObrGetView::listNotificationName() {
    return {std::to_string(s::SMagicOrbsState::CMD), std::to_string(s::SOversellItem::CMD),
            std::to_string(s::SGetMagicOrbs::CMD)};
}

// Each level gets its own state object, since replies overwrite the states in place.
std::vector<std::shared_ptr<net::data::vo::magicOrbsStateVO>> MagicObrGetView::initialStates() {
    std::vector<std::shared_ptr<net::data::vo::magicOrbsStateVO>> states;
    for (int level = 1; level <= LEVELS; ++level) {
        auto s = std::make_shared<net::data::vo::magicOrbsStateVO>();
        s->level = static_cast<std::uint8_t>(level);
        s->state = 1;
        states.push_back(s);
    }
    return states;
}

bool MagicObrGetView::isOpen(int level) const {
    return level >= 1 && level <= LEVELS && magicState[static_cast<std::size_t>(level - 1)]->state != 0;
}

// Repaints the level row from magicState. Call it after changing a state, because the masks, the
// arrows and sarah_ do not follow on their own.
void MagicObrGetView::showMagicState() {
    // The old highlight goes first; otherwise each repaint would stack another one under the same
    // name.
    if (auto old = getChildByName("openAction")) old->removeFromParent(true);
    int effectLevel = 0;
    for (int level = 1; level <= LEVELS; ++level) {
        auto cell = levelButton(level);
        auto mask = cell->getChildByName("mask");
        auto button = cell->getChildByName("btn_bg");
        auto arrowBefore = arrow(level - 1);
        if (!isOpen(level)) {
            if (mask) mask->setVisible(true);
            button->setTouchable(false);
            if (arrowBefore) arrowBefore->setTexture(L::texture("ui_zhishijiantou02_tubiao"));
            continue;
        }
        // The loop climbs, so the last open level wins: with levels 1, 2 and 4 open, sarah_ ends
        // at 4 and the highlight goes there too. With only level 1 open, sarah_ is 1 and no
        // highlight is made.
        sarah_ = level;
        if (level > 1) {
            if (mask) mask->setVisible(false);
            button->setTouchable(true);
            if (arrowBefore) arrowBefore->setTexture(L::texture("ui_zhishijiantou01_tubiao"));
            effectLevel = level;
        }
    }
    if (effectLevel > 1) {
        auto cell = levelButton(effectLevel);
        engine::Ptr<engine::DisplayObject> effect;
        if (com::view::ViewRuntime::createClip) effect = com::view::ViewRuntime::createClip("effect_030");
        if (!effect) effect = L::image("ui_xuanzhongfaguang01_jiemian", 0, 0, 100, 100);
        effect->setPosition(cell->x() + 50, cell->y() + 50);
        if (!com::view::ViewRuntime::createClip) effect->setPosition(cell->x() - 2, cell->y() - 2);
        effect->setTouchable(false);
        effect->setName("openAction");
        addChildAt(effect, 1);
    }
}

// Checks what the client can know before sending: a table row, enough diamonds and a free place.
// It does not test isOpen; closed buttons take no taps and sarah_ names an open level. A shortage
// of coins is left to the server's reply.
void MagicObrGetView::getMagicOrbs(int level) {
    auto row = game::data::MagicorbsData::hash.getValue(level);
    if (!row) {
        addTips("codeError");
        return;
    }
    if (row->coinType == 2 && managers::GameMgr::instance()->diamond < row->coinCount) {
        com::utils::RollTips::add(Langue::getLangue("diamendNotEnough"));
        return;
    }
    // With 17 kept one more draw may go out; at 18 the player must first sell or store some.
    if (static_cast<int>(magicVector_.size()) >= MAX_KEPT) {
        addTips("orbCaps");
        return;
    }
    auto m = std::make_shared<c::CGetMagicOrbs>();
    m->level = level;
    sendMessage(m);
    // The level closes when the server has taken the draw, not before: a refused draw leaves it open.
    pending_ = level;
    com::utils::ShowLoader::add();
}

void MagicObrGetView::onLevel(engine::Event& event) {
    auto* button = dynamic_cast<engine::DisplayObject*>(event.currentTarget());
    if (!button || !button->parent()) return;
    // The digits after the underscore are the level: "sarah_3" gives 3.
    const std::string& name = button->parent()->name();
    getMagicOrbs(std::atoi(name.substr(name.find('_') + 1).c_str()));
}

void MagicObrGetView::onAutomatic(engine::Event&) {
    getMagicOrbs(sarah_);
}

void MagicObrGetView::handleNotification(com::mvc::INotification& note) {
    const auto& body = note.getBody();
    if (auto m = Message::messageOf<s::SMagicOrbsState>(body)) {
        // Covers only the entries both lists have; a null entry leaves that level's earlier state.
        for (std::size_t i = 0; i < m->magicOrbs.size() && i < magicState.size(); ++i)
            if (m->magicOrbs[i]) magicState[i]->state = m->magicOrbs[i]->state;
        // Level 1 is always open, whatever the list says.
        magicState[0]->state = 1;
        statesKnown_ = true;
        showMagicState();
        com::utils::ShowLoader::remove();
    } else if (auto m = Message::messageOf<s::SGetMagicOrbs>(body)) {
        // Cleared on success and refusal alike, so the level of a refused draw cannot be closed by
        // a later reply.
        const int drawn = std::exchange(pending_, 0);
        switch (m->code) {
            case 0:
                // The drawn level closes here, and the level named in the reply opens further
                // down. The order matters when they are the same: after a draw at 3 answered with
                // level 3, the state goes to 0, then to 1, and the level stays open.
                if (drawn > 1 && drawn <= LEVELS) {
                    magicState[static_cast<std::size_t>(drawn - 1)]->state = 0;
                    showMagicState();
                }
                // A type of 0 adds no orb, yet the level changes before and after this block still
                // apply.
                if (m->type > 0) {
                    auto row = game::data::Goods::goods.getValue(m->type);
                    auto cell = std::make_shared<data::GetMagicOrbs>();
                    cell->id = m->id;
                    cell->type = m->type;
                    // Quality comes from the goods table; a type without a row counts as quality 0
                    // and so skips the reveal below.
                    cell->quality = row ? row->quality : 0;
                    cell->level = 1;
                    magicVector_.push_back(cell);
                    showGrids(true);
                    if (cell->quality >= 4) {
                        OrbReveal::keepVisible(*this);
                        OrbReveal::open(*cell, 1);
                    }
                }
                if (m->level > 1 && m->level <= LEVELS) {
                    magicState[static_cast<std::size_t>(m->level - 1)]->state = 1;
                    showMagicState();
                }
                break;
            case 1:
            case 2:
                com::utils::RollTips::add(Langue::getLangue("notEnoughCoin"));
                break;
            case 4:
                // A diamond price the server could not take: our diamond count was behind its own.
                com::utils::RollTips::add(Langue::getLangue("diamendNotEnough"));
                break;
            case 3:
                addTips("ToolPackFull");
                showMagicState();
                break;
            default:
                // Remaining codes below 127 pass without a tip, but the loader still comes down.
                if (m->code >= 127) addTips("activityCode127");
                break;
        }
        com::utils::ShowLoader::remove();
    } else if (auto m = Message::messageOf<s::SOversellItem>(body)) {
        if (m->code == 0) {
            // The flight has to start before the erase and the repaint, because flyList derives
            // each orb's start position from its index in the still unchanged dataProvider_.
            flyList(_selectList);
            for (std::int32_t id : _selectList) {
                auto it = std::find_if(magicVector_.begin(), magicVector_.end(),
                                       [id](const auto& c) { return c->id == id; });
                if (it != magicVector_.end()) magicVector_.erase(it);
            }
            _selectList.clear();
            showGrids(false);
        } else {
            com::utils::RollTips::add(Langue::getLangue("codeError") + std::to_string(m->code));
        }
        com::utils::ShowLoader::remove();
    }
}

// Pads the kept orbs with blank records. With 5 kept, whole pages give (5 / 18 + 1) * 18 = 18
// entries and the other mode 5 + 18 = 23; with 18 kept both give 36. Either way there are at least
// 18, which lets the loop below index dataProvider_ for each cell.
void MagicObrGetView::showGrids(bool wholePages) {
    dataProvider_ = magicVector_;
    const std::size_t kept = magicVector_.size();
    const std::size_t total = wholePages ? (kept / MAX_KEPT + 1) * MAX_KEPT : kept + MAX_KEPT;
    while (dataProvider_.size() < total) dataProvider_.push_back(std::make_shared<data::GetMagicOrbs>());
    // Only the first page of 18 shows.
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->setData(dataProvider_[i]);
}

// The answer comes through callbacks that may run after the view is gone, so the weak pointer is
// tested before this is used. The sale itself starts in isOkClick.
void MagicObrGetView::onSell(engine::Event&) {
    OrbReveal::keepVisible(*this);
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    auto ask = game::dialog::ResignDlg::ask(
        Langue::getLangue("Whether_selected_Orb"),
        [self, this] {
            if (self.lock()) isOkClick();
        },
        [self, this] {
            if (self.lock()) isCloseClick();
        });
    if (ask) {
        ask->ok_Scale9Button->setText(Langue::getLangue("SELL"));
        ask->close_Scale9Button->setText(Langue::getLangue("Next_Time"));
    }
}

// Collects the marked orbs; the id test drops a marked blank. With nothing left it shows a tip and
// sends nothing.
void MagicObrGetView::isOkClick() {
    std::vector<std::int32_t> ids;
    for (const auto& cell : dataProvider_)
        if (cell->selected && cell->id > 0) ids.push_back(cell->id);
    if (ids.empty()) {
        addTips("noSelectSellGoods");
        return;
    }
    // Remembered for the reply: the orbs leave magicVector_ only when the server answers code 0,
    // and a refusal keeps them on the tab.
    _selectList = ids;
    auto m = std::make_shared<c::COversellItem>();
    m->tab = 2;
    m->ids.assign(ids.begin(), ids.end());
    sendMessage(m);
    com::utils::ShowLoader::add();
}

// Unmarking through dataProvider_ also unmarks the records in magicVector_, as they are the same
// objects; the repaint then shows it.
void MagicObrGetView::isCloseClick() {
    for (const auto& cell : dataProvider_) cell->selected = false;
    showGrids(false);
}

// Sends no message: the orbs only leave this tab's list. As after a sale, the flight starts before
// the list is repainted.
void MagicObrGetView::onCompleteToPack(engine::Event&) {
    if (magicVector_.empty()) return;
    std::vector<std::int32_t> ids;
    for (const auto& cell : magicVector_)
        if (cell->id > 0) ids.push_back(cell->id);
    if (ids.empty()) {
        addTips("noSelectSellGoods");
        return;
    }
    flyList(ids);
    magicVector_.clear();
    showGrids(false);
}

// Flies a picture of each listed orb to the right edge of the screen. Without a juggler nothing
// moves, and the callers carry on with their list changes.
void MagicObrGetView::flyList(const std::vector<std::int32_t>& ids) {
    if (!com::view::ViewRuntime::hasJuggler()) return;
    // Shared by the tween callbacks, which run after this call has returned. It counts up per
    // launch and down per finished flight, so three orbs play the sound once, when the third is
    // done.
    auto remaining = std::make_shared<int>(0);
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    for (std::size_t i = 0; i < dataProvider_.size(); ++i) {
        const auto& cell = dataProvider_[i];
        // Kept orbs come first and blanks fill the tail, so the first blank ends the search.
        if (cell->type == 0) break;
        if (std::find(ids.begin(), ids.end(), cell->id) == ids.end()) continue;
        auto widget = std::make_shared<widget::ViewWidget>(game::data::Goods::goods.getValue(cell->type));
        const double fx = static_cast<double>((i % MAX_KEPT) % 7) * 115;
        const double fy = 20 + static_cast<double>((i % MAX_KEPT)) / 7.0 * 115;
        widget->setPosition(static_cast<float>(static_cast<int>(list_orb->x() + fx)),
                            static_cast<float>(static_cast<int>(list_orb->y() + fy)));
        addChild(widget);
        ++*remaining;
        engine::TweenOptions o;
        o.properties = {{"x", static_cast<float>(common::Constants::FullScreenWidth)}, {"y", -90.f}};
        std::weak_ptr<engine::DisplayObject> w = widget;
        o.onComplete = [w, remaining, self, this] {
            if (auto p = w.lock()) p->removeFromParent(true);
            if (--*remaining == 0 && self.lock()) playSound("deal");
        };
        com::view::ViewRuntime::juggler().tween(widget, 0.3, o);
    }
}

}  // namespace game::view::magicShop::view
