#include "client/game/view/pack/PackDlg.h"

#include "client/game/net/message/Message.h"

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/mvc/INotification.h"
#include "client/com/net/DataBase.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/BagsData.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CBags.h"
#include "client/game/net/data/c/COversellItem.h"
#include "client/game/net/data/s/SBags.h"
#include "client/game/net/data/s/SOversellItem.h"
#include "client/game/view/magicShop/render/RockTween.h"
#include "client/game/view/pack/PackBook.h"
#include "client/game/view/pack/PackGrid.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "engine/anim/Juggler.h"

namespace game::view::pack {

using com::langue::Langue;
using L = viewBase::WidgetLayout;

namespace {
std::int32_t* openCellsOf(std::int32_t bagTab) {
    auto gm = managers::GameMgr::instance();
    return bagTab == 5 ? &gm->bagequ : bagTab == 2 ? &gm->bagprop : &gm->bagmat;
}
}  // namespace

PackDlg::PackDlg() : TabDialog(true) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, 820, 540));
    addChild(L::image("ui_beibao_taitou_wenzi", 330, -30));
    const char* labels[] = {"EQUIP", "WIDGET", "material"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto t = std::make_shared<com::components::TabButton>(L::texture("ui_TAB02_anniu"),
                                                              L::texture("ui_TAB01_anniu"), "lable");
        t->background()->setWidth(173);
        t->background()->setHeight(56);
        t->setTextBounds(engine::Rectangle{0, 0, 173, 56});
        t->setFontSize(28);
        t->setPosition(60 + 180.f * static_cast<float>(i), 10);
        t->setText(Langue::getLangue(labels[i]));
        tabs[i] = t;
        addChild(t);
        t->setName("tab_" + std::to_string(i + 1));
        registerField("tab_" + std::to_string(i + 1), t);
    }
    for (int k = 0; k < PackBook::PAGE_CELLS; ++k) {
        auto c = std::make_shared<PackGrid>();
        c->setName("grid" + std::to_string(k));
        c->setPosition(40 + static_cast<float>(k % 7) * 108, 80 + static_cast<float>(k / 7) * 128);
        addChild(c);
        cells.push_back(c);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        pages[i] = L::image("ui_yeqian02_xianshi", 330 + 34.f * static_cast<float>(i), 470);
        addChild(pages[i]);
        registerField("page" + std::to_string(i + 1), pages[i]);
    }
    btn_prev = L::button("ui_xiangzuotishi01_anniu", 4, 230);
    btn_next = L::button("ui_xiangyoutishi01_anniu", 786, 230);
    sell_Scale9Button = L::button9("ui_lan03_01_anniu", 620, 470, 160, 54, 22);
    sell_Scale9Button->setText(Langue::getLangue("allOversell"));
    ok_Scale9Button = L::button9("ui_lan03_01_anniu", 620, 470, 160, 54, 22);
    ok_Scale9Button->setText(Langue::getLangue("SELL"));
    cancel_Scale9Button = L::button9("ui_lan03_01_anniu", 440, 470, 160, 54, 22);
    cancel_Scale9Button->setText(Langue::getLangue("CANCEL"));
    btn_close = L::button("ui_guanbi01_anniu", 764, -14);
    btn_close->setName("btn_close");
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             btn_prev, btn_next, sell_Scale9Button, ok_Scale9Button, cancel_Scale9Button, btn_close})
        addChild(c);
    sell_Scale9Button->setName("sell_Scale9Button");
    ok_Scale9Button->setName("ok_Scale9Button");
    cancel_Scale9Button->setName("cancel_Scale9Button");
    registerField("sell_Scale9Button", sell_Scale9Button);
    registerField("ok_Scale9Button", ok_Scale9Button);
    registerField("cancel_Scale9Button", cancel_Scale9Button);
    registerField("btn_close", btn_close);
}

void PackDlg::init() {
    setName("PackDlg");
    isCache = false;
    _closeButton = btn_close;
    buildLists();
    showButtons();
}

std::vector<engine::Ptr<engine::DisplayObject>> PackDlg::listTabButton() {
    return {tabs[0], tabs[1], tabs[2]};
}

void PackDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                   const Callback& okFunction, const Callback& cancelFunction) {
    if (const int* tab = std::any_cast<int>(&parameter); tab && *tab >= 0 && *tab < 3) defaultSelect = *tab;
    TabDialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

std::any PackDlg::backParam() const {
    return tab_;
}

void PackDlg::buildLists() {
    for (std::size_t i = 0; i < 3; ++i) lists_[i] = PackBook::listOf(BAG_TAB[i], *openCellsOf(BAG_TAB[i]));
}

int PackDlg::openCount() const {
    return *openCellsOf(BAG_TAB[tab_]);
}

int PackDlg::pageCount() const {
    auto config = data::ConfigData::instance();
    int n = 0;
    if (config)
        n = tab_ == 0 ? config->equipPageMax : tab_ == 1 ? config->propsPageMax : config->materialPageMax;
    return std::clamp(n, 1, 5);
}

void PackDlg::select(int index) {
    if (index < 0 || index > 2) return;
    TabDialog::select(index);
    for (std::size_t i = 0; i < 3; ++i) tabs[i]->setSelected(static_cast<int>(i) == index);
    tab_ = index;
    page_ = 1;
    cancelSelling();
    fillPage();
}

void PackDlg::fillPage() {
    const auto slots = PackBook::page(list(), openCount(), page_);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (slots[k].kind == PackBook::Cell::Locked)
            cells[k]->off();
        else
            cells[k]->setData(slots[k].item);
    }
    // Marks do not outlive the cells they were on.
    marked_.clear();
    drawIndicators();
}

void PackDlg::drawIndicators() {
    const int n = pageCount();
    for (int i = 0; i < 5; ++i) {
        auto& p = pages[static_cast<std::size_t>(i)];
        p->setVisible(i < n);
        p->setTexture(L::texture(i + 1 == page_ ? "ui_yeqian01_xianshi" : "ui_yeqian02_xianshi"));
    }
}

void PackDlg::showButtons() {
    sell_Scale9Button->setVisible(!selling_ && pendingSale_.empty());
    ok_Scale9Button->setVisible(selling_ || !pendingSale_.empty());
    cancel_Scale9Button->setVisible(selling_ || !pendingSale_.empty());
}

void PackDlg::turn(int delta) {
    const int n = pageCount();
    page_ = ((page_ - 1 + delta) % n + n) % n + 1;
    cancelSelling();
    fillPage();
}

void PackDlg::startSelling() {
    const bool any =
        std::any_of(cells.begin(), cells.end(), [](const auto& c) { return c->data() != nullptr; });
    if (!any) {
        addTips("currentPageNogoods");
        return;
    }
    selling_ = true;
    shake();
    showButtons();
}

void PackDlg::shake() {
    if (!shakes_.empty()) return;
    for (const auto& c : cells)
        if (c->data()) shakes_.push_back(magicShop::render::RockTween::make(c));
}

void PackDlg::stopShaking() {
    for (const auto& t : shakes_) t->stop();
    shakes_.clear();
}

void PackDlg::flySold(const std::vector<int>& cellsSold) {
    if (!com::view::ViewRuntime::hasJuggler()) return;
    for (int k : cellsSold) {
        const auto& cell = cells[static_cast<std::size_t>(k)];
        auto icon = std::make_shared<engine::Image>(cell->icon->texture());
        icon->setPosition(cell->x() + cell->icon->x(), cell->y() + cell->icon->y());
        icon->setTouchable(false);
        addChild(icon);
        std::weak_ptr<engine::Image> weak = icon;
        engine::TweenOptions o;
        o.properties = {{"x", sell_Scale9Button->x()}, {"y", sell_Scale9Button->y()}};
        o.onComplete = [weak] {
            if (auto i = weak.lock()) i->removeFromParent(true);
        };
        com::view::ViewRuntime::juggler().tween(icon, 0.1, o);
    }
}

void PackDlg::onTouch(engine::TouchEvent& e) {
    const engine::Touch* t = e.getTouch(this);
    if (!t) return;
    const float x = t->globalX();
    if (t->phase() == engine::TouchPhase::Began) {
        touchX_ = x;
        dragging_ = false;
    } else if (t->phase() == engine::TouchPhase::Moved) {
        if (std::abs(x - touchX_) > 12) dragging_ = true;
    } else if (t->phase() == engine::TouchPhase::Ended) {
        // A swipe to the left brings the next page, to the right the previous one.
        if (dragging_ && std::abs(x - touchX_) > 60) turn(x < touchX_ ? 1 : -1);
        dragging_ = false;
    }
}

void PackDlg::cancelSelling() {
    stopShaking();
    for (int k : marked_) cells[static_cast<std::size_t>(k)]->clearMark();
    marked_.clear();
    selling_ = false;
    pendingSale_.clear();
    showButtons();
}

void PackDlg::confirmSale() {
    if (!selling_ && !pendingSale_.empty()) {
        selling_ = true;  // a refused sale: mark again or send again
        showButtons();
        shake();
        return;
    }
    selling_ = false;
    stopShaking();
    if (marked_.empty()) {
        addTips("noSelectSellGoods");
        showButtons();
        return;
    }
    pendingSale_.clear();
    auto m = std::make_shared<net::data::c::COversellItem>();
    m->tab = static_cast<std::uint8_t>(BAG_TAB[tab_]);
    for (int k : marked_) {
        const auto& item = cells[static_cast<std::size_t>(k)]->data();
        if (!item) continue;
        pendingSale_.push_back(item);
        m->ids.push_back(item->id);
    }
    showButtons();
    com::utils::ShowLoader::add();
    sendMessage(m);
}

void PackDlg::tapCell(int k) {
    if (dragging_) return;
    auto& cell = cells[static_cast<std::size_t>(k)];
    if (cell->isOff()) {
        askRow();
        return;
    }
    const auto& item = cell->data();
    if (!item) return;
    if (selling_) {
        cell->select();
        if (cell->isSelect())
            marked_.push_back(k);
        else
            std::erase(marked_, k);
        return;
    }
    isVisible = true;
    auto copy = item->clone();
    copy->drop_location = "";
    copy->isPack = true;
    com::dialog::DialogMgr::instance()->open<widget::EquipInfoDlg>(std::shared_ptr<data::Goods>(copy));
}

void PackDlg::askRow() {
    isVisible = true;
    const int open = openCount();
    auto row = data::BagsData::forBagSize(open);
    const auto text =
        dialog::ResignDlg::fillIn(Langue::getLangue("okOpenGrid"), row ? std::to_string(row->price) : "*");
    const auto bagTab = BAG_TAB[tab_];
    std::weak_ptr<PackDlg> weak = std::static_pointer_cast<PackDlg>(shared_from_this());
    dialog::ResignDlg::ask(text, [weak, bagTab, open] {
        if (auto self = weak.lock()) {
            self->isVisible = false;
            self->sendRow(bagTab, open);
        }
    });
}

void PackDlg::sendRow(std::int32_t bagTab, int open) {
    auto m = std::make_shared<net::data::c::CBags>();
    m->type = 1;
    m->line = static_cast<std::uint8_t>(PackBook::nextRow(open));
    m->tab = static_cast<std::uint8_t>(bagTab);
    com::utils::ShowLoader::add();
    sendMessage(m);
}

void PackDlg::addListenerHandler() {
    TabDialog::addListenerHandler();
    addContextListener(com::view::EventType::SELL_GOODS, delegate(&PackDlg::onSoldElsewhere));
    addContextListener(com::view::EventType::NOTIFY_FORGE_EQUIP, delegate(&PackDlg::onForged));
    for (int k = 0; k < static_cast<int>(cells.size()); ++k)
        addViewListener(cells[static_cast<std::size_t>(k)]->frame, engine::Event::TRIGGERED,
                        Listener::of([this, k](engine::Event&) { tapCell(k); }));
    addViewListener(shared_from_this(), engine::Event::TOUCH, delegate(&PackDlg::onTouch));
    addViewListener(btn_prev, engine::Event::TRIGGERED, Listener::of([this](engine::Event&) { turn(-1); }));
    addViewListener(btn_next, engine::Event::TRIGGERED, Listener::of([this](engine::Event&) { turn(1); }));
    addViewListener(sell_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { startSelling(); }));
    addViewListener(ok_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { confirmSale(); }));
    addViewListener(cancel_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { cancelSelling(); }));
}

std::vector<std::string> PackDlg::listNotificationName() {
    return {"13027", "13028"};
}

void PackDlg::handleNotification(com::mvc::INotification& n) {
    if (const auto m = net::message::Message::messageOf<net::data::s::SOversellItem>(n.getBody())) {
        const int code = m->code;
        com::utils::ShowLoader::remove();
        if (code != 0) {
            addTips(getLangue("codeError") + std::to_string(code));
            pendingSale_.clear();
            showButtons();
            return;
        }
        flySold(marked_);
        for (int k : marked_) cells[static_cast<std::size_t>(k)]->clearMark();
        auto& l = lists_[static_cast<std::size_t>(tab_)];
        for (const auto& item : pendingSale_) PackBook::removeById(l, item->id);
        pendingSale_.clear();
        selling_ = false;
        marked_.clear();
        fillPage();
        showButtons();
        return;
    }
    if (const auto b = net::message::Message::messageOf<net::data::s::SBags>(n.getBody())) {
        const int code = b->code;
        com::utils::ShowLoader::remove();
        if (code == 0) {
            addTips("openGrid");
            for (std::size_t i = 0; i < 3; ++i)
                if (BAG_TAB[i] == b->tab) *openCellsOf(BAG_TAB[i]) = b->bags;
            fillPage();
        } else if (code == 1) {
            addTips("diamendNotEnough");
        } else if (code >= 127) {
            addTips(getLangue("codeError") + std::to_string(code));
        }
    }
}

void PackDlg::onSoldElsewhere(engine::Event& e) {
    const auto* item = std::any_cast<std::shared_ptr<data::WidgetData>>(&e.data());
    if (!item || !*item) return;
    if (PackBook::removeById(lists_[static_cast<std::size_t>(tab_)], (*item)->id)) fillPage();
}

void PackDlg::onForged(engine::Event&) {
    buildLists();
    select(tab_);
}

void PackDlg::dispose() {
    stopShaking();
    for (auto& t : tabs)
        if (t) t->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::pack
