/*
 * Runs the bag dialogue on three item lists, one for each tab, and a carousel whose two page
 * objects are refilled as it moves. A tab or page change ends any sale, then fills the cells from
 * the current list. A sale goes from startSelling through marks set in tapCell to confirmSale, and
 * the lists change only when the reply reaches handleNotification. Opening a row takes a similar
 * path through askRow and sendRow. Marks are cell indexes on the shown page, so they must be
 * cleared before that page is replaced or refilled.
 */
#include "client/game/view/pack/PackDlg.h"

#include "client/game/net/message/Message.h"

#include <algorithm>

#include "client/com/components/PageList.h"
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
#include "client/game/view/pack/PackBook.h"
#include "client/game/view/pack/PackGrid.h"
#include "client/game/view/pack/PackGrids.h"
#include "client/game/view/pack/PackTips.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Quad.h"

namespace game::view::pack {

using com::langue::Langue;
using L = viewBase::WidgetLayout;

namespace {
// Returns a pointer because the count is both read for filling and overwritten when a row opens.
// Any tab other than 5 and 2 gets the materials count.
std::int32_t* openCellsOf(std::int32_t bagTab) {
    auto gm = managers::GameMgr::instance();
    return bagTab == 5 ? &gm->bagequ : bagTab == 2 ? &gm->bagprop : &gm->bagmat;
}
}  // namespace

PackDlg::PackDlg() = default;

void PackDlg::init() {
    setName("PackDlg");
    isCache = false;
    _closeButton = btn_close;
    // The lists are built before the carousel handlers are added, because those handlers fill
    // pages from them.
    buildLists();
    showButtons();
    pageList->onInit.add([this](const engine::Ptr<engine::DisplayObject>& page) { onPageReady(page); });
    pageList->currentNext.add(
        [this](const engine::Ptr<engine::DisplayObject>& page) { onNeighbour(page, 1); });
    pageList->currentPrev.add(
        [this](const engine::Ptr<engine::DisplayObject>& page) { onNeighbour(page, -1); });
    pageList->Prev.add([this](const engine::Ptr<engine::DisplayObject>& page) { onTurned(page, 1); });
    pageList->Next.add([this](const engine::Ptr<engine::DisplayObject>& page) { onTurned(page, -1); });
}

std::vector<engine::Ptr<engine::DisplayObject>> PackDlg::listTabButton() {
    return {tabs[0], tabs[1], tabs[2]};
}

void PackDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                   const Callback& okFunction, const Callback& cancelFunction) {
    // The pointer form of any_cast gives null for an empty or non-int parameter, so the default
    // tab then stays as it was. The index is set before the base class opens the dialogue.
    if (const int* tab = std::any_cast<int>(&parameter); tab && *tab >= 0 && *tab < 3) defaultSelect = *tab;
    TabDialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

// An int, the type that open() looks for, so passing this value back opens the same tab.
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
    // At least 1, because wrap divides by this number; at most 5, because there are five page
    // indicators.
    return std::clamp(n, 1, 5);
}

// An index outside 0 to 2 is ignored. The tab and page are set before fillPage, which reads the
// list and the open count through them.
void PackDlg::select(int index) {
    if (index < 0 || index > 2) return;
    TabDialog::select(index);
    tab_ = index;
    page_ = 1;
    cancelSelling();
    fillPage();
}

const std::vector<engine::Ptr<PackGrid>>& PackDlg::cells() const {
    // Static, because the function returns a reference that must outlive the call. Code that
    // indexes the result needs a ready page, since this list has no cells.
    static const std::vector<engine::Ptr<PackGrid>> none;
    return grids_ ? grids_->cells : none;
}

std::size_t PackDlg::tweenLength() const {
    return grids_ ? grids_->tweenLength() : 0;
}

int PackDlg::wrap(int number) const {
    const int n = pageCount();
    // The extra + n keeps the remainder from being negative. With 3 pages, 0 gives (-1 + 3) % 3 +
    // 1 = 3, and 4 gives 0 + 1 = 1.
    return ((number - 1) % n + n) % n + 1;
}

void PackDlg::fill(PackGrids& page, int number) {
    page.addGoodIcon(list(), openCount(), number);
}

void PackDlg::fillPage() {
    // A tab chosen before the carousel is ready shows once it is.
    if (!grids_) return;
    fill(*grids_, page_);
    // Marks do not outlive the cells they were on.
    marked_.clear();
    drawIndicators();
}

// Takes the carousel's first page as the shown one and fills it, which also shows a tab that was
// selected earlier. If the page is not a PackGrids, grids_ is null and fillPage does nothing.
void PackDlg::onPageReady(const engine::Ptr<engine::DisplayObject>& page) {
    grids_ = std::dynamic_pointer_cast<PackGrids>(page);
    page_ = 1;
    fillPage();
}

// Fills the page about to slide in before it becomes the shown one; page_ and grids_ stay
// unchanged until onTurned. In sell mode its cells shake too, but a page that already shakes is
// not started again.
void PackDlg::onNeighbour(const engine::Ptr<engine::DisplayObject>& page, int delta) {
    auto grids = std::dynamic_pointer_cast<PackGrids>(page);
    if (!grids) return;
    fill(*grids, wrap(page_ + delta));
    if (selling_ && !grids->isTween) grids->tween();
}

void PackDlg::onTurned(const engine::Ptr<engine::DisplayObject>& page, int delta) {
    auto grids = std::dynamic_pointer_cast<PackGrids>(page);
    if (!grids) return;
    // A sale never spans two pages: the marks go with the page that leaves.
    cancelSelling();
    // Switched only after cancelSelling, which finds the marked cells through the old grids_.
    grids_ = grids;
    page_ = wrap(page_ + delta);
    fillPage();
}

// Page numbers start at 1 and the indicators at 0, hence i + 1. Those beyond the tab's page count
// are hidden.
void PackDlg::drawIndicators() {
    const int n = pageCount();
    for (int i = 0; i < 5; ++i) {
        auto& p = pages[static_cast<std::size_t>(i)];
        p->setVisible(i < n);
        p->setTexture(L::texture(i + 1 == page_ ? "ui_yeqian01_xianshi" : "ui_yeqian02_xianshi"));
    }
}

// A non-empty pendingSale_ means a sale was sent and its reply is awaited. OK and cancel stay
// visible then, although selling_ is already false.
void PackDlg::showButtons() {
    sell_Scale9Button->setVisible(!selling_ && pendingSale_.empty());
    ok_Scale9Button->setVisible(selling_ || !pendingSale_.empty());
    cancel_Scale9Button->setVisible(selling_ || !pendingSale_.empty());
}

// Refills the same page object with another page's items instead of moving the carousel.
void PackDlg::turn(int delta) {
    page_ = wrap(page_ + delta);
    cancelSelling();
    fillPage();
}

void PackDlg::startSelling() {
    const auto& cells = this->cells();
    // Only the shown page is searched, as only its cells can be marked. Before the carousel is
    // ready there are no cells, so the player gets the same tip as on an empty page.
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
    if (grids_) grids_->tween();
}

void PackDlg::stopShaking() {
    if (!pageList) return;
    // Both pages are stopped, because onNeighbour may have set the hidden one shaking.
    for (const auto& page : {pageList->currentPage(), pageList->neighbourPage()})
        if (auto g = std::dynamic_pointer_cast<PackGrids>(page)) g->stopTween();
}

void PackDlg::flySold(const std::vector<int>& cellsSold) {
    if (!com::view::ViewRuntime::hasJuggler()) return;
    for (int k : cellsSold) {
        const auto& cell = cells()[static_cast<std::size_t>(k)];
        const auto& picture = cell->icon->image();
        if (!picture) continue;
        // A separate image flies, so the cell itself can be refilled at once while the animation
        // runs.
        auto icon = std::make_shared<engine::Image>(picture->texture());
        // The icon's position is relative to its cell, so it goes through global coordinates into
        // those of this dialogue, which becomes the parent of the copy.
        const auto at = globalToLocal(cell->localToGlobal({cell->icon->x(), cell->icon->y()}));
        icon->setPosition(at.x, at.y);
        icon->setTouchable(false);
        addChild(icon);
        // The callback holds the image weakly, so it does not keep it alive by itself.
        std::weak_ptr<engine::Image> weak = icon;
        engine::TweenOptions o;
        o.properties = {{"x", sell_Scale9Button->x()}, {"y", sell_Scale9Button->y()}};
        o.onComplete = [weak] {
            if (auto i = weak.lock()) i->removeFromParent(true);
        };
        com::view::ViewRuntime::juggler().tween(icon, 0.1, o);
    }
}

// Leaves sell mode and drops the marks and the pending items. The marks are read through cells(),
// so this must run while grids_ is still the page they were set on.
void PackDlg::cancelSelling() {
    stopShaking();
    for (int k : marked_) cells()[static_cast<std::size_t>(k)]->clearMark();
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
    // Confirming with nothing marked shows a tip and leaves sell mode; nothing is sent.
    if (marked_.empty()) {
        addTips("noSelectSellGoods");
        showButtons();
        return;
    }
    pendingSale_.clear();
    auto m = std::make_shared<net::data::c::COversellItem>();
    m->tab = static_cast<std::uint8_t>(BAG_TAB[tab_]);
    // The items are kept along with the ids sent, so the reply handler knows what to take out of
    // the list. marked_ is kept as well, because the flying icons start from those cells.
    for (int k : marked_) {
        const auto& item = cells()[static_cast<std::size_t>(k)]->data();
        if (!item) continue;
        pendingSale_.push_back(item);
        m->ids.push_back(item->id);
    }
    showButtons();
    // Taken down again in handleNotification when the reply comes, whether it succeeded or not.
    com::utils::ShowLoader::add();
    sendMessage(m);
}

// A tap means different things by cell and mode: a locked cell asks to open a row, an empty one
// does nothing, and an item is marked in sell mode or shown in a popup otherwise. Taps are ignored
// before the page is ready and while the carousel reports itself triggered.
void PackDlg::tapCell(int k) {
    if (!grids_ || (pageList && pageList->isTriggered())) return;
    const auto& cell = cells()[static_cast<std::size_t>(k)];
    if (cell->isOff()) {
        askRow();
        return;
    }
    const auto& item = cell->data();
    if (!item) return;
    if (selling_) {
        cell->select();
        // select() toggles, so its new state decides whether the index is added or removed. Each
        // index is thus in marked_ at most once.
        if (cell->isSelect())
            marked_.push_back(k);
        else
            std::erase(marked_, k);
        return;
    }
    isVisible = true;
    // The popup gets a clone, so the two fields set below do not change the bag's own item.
    auto copy = item->clone();
    copy->drop_location = "";
    copy->isPack = true;
    com::dialog::DialogMgr::instance()->open<widget::EquipInfoDlg>(std::shared_ptr<data::Goods>(copy));
}

void PackDlg::askRow() {
    isVisible = true;
    const int open = openCount();
    // The price of the row that the request opens: both count whole rows of seven.
    auto row = data::BagsData::hash.getValue(PackBook::nextRow(open));
    // An asterisk stands in for the price when the table has no such row.
    const auto text =
        dialog::ResignDlg::fillIn(Langue::getLangue("okOpenGrid"), row ? std::to_string(row->price) : "*");
    const auto bagTab = BAG_TAB[tab_];
    auto tips = com::dialog::DialogMgr::instance()->open<PackTips>();
    if (!tips) return;
    tips->setText(text);
    // Leaves the handler added below as the only one, so one confirmation sends one request.
    tips->onOk.removeAll();
    std::weak_ptr<PackDlg> weak = std::static_pointer_cast<PackDlg>(shared_from_this());
    // The tab and open count are captured by value, so the row requested is the one whose price
    // was shown, even if the tab changes meanwhile. The weak pointer lets the dialogue go away
    // while the confirmation is still open.
    tips->onOk.addOnce([weak, bagTab, open] {
        if (auto self = weak.lock()) {
            self->isVisible = false;
            self->sendRow(bagTab, open);
        }
    });
}

engine::Ptr<PackTips> PackDlg::rowTips() const {
    return com::dialog::DialogMgr::instance()->getDlg<PackTips>();
}

// Answers two guide keys: a row key with its number after a comma, where "背包行,2" means the second
// row, and the key for the confirmation's OK button. Anything else gives null, as does a row
// outside 1 to 3 or a missing comma.
engine::Ptr<engine::DisplayObject> PackDlg::getGuideDisplay(const std::string& key) {
    if (managers::GameMgr::instance()->bagequ > GUIDE_MAX_CELLS) return nullptr;
    if (const auto at = key.find("背包行"); at != std::string::npos) {
        const auto comma = key.find(',', at);
        if (comma == std::string::npos || !grids_) return nullptr;
        const int n = std::atoi(key.c_str() + comma + 1);
        if (n < 1 || n > 3) return nullptr;
        const auto& first = cells()[static_cast<std::size_t>((n - 1) * PackGrids::COLUMNS)];
        // A row has one gap fewer than it has cells.
        const float width =
            PackGrids::COLUMNS * PackGrids::CELL + (PackGrids::COLUMNS - 1) * PackGrids::GAP_X;
        auto area = std::make_shared<engine::Quad>(width, PackGrids::CELL);
        // Invisible and untouchable: it only gives the guide an area to measure, and taps pass
        // through to the cells.
        area->setAlpha(0);
        area->setTouchable(false);
        area->setName("guideRow");
        area->setPosition(first->x(), first->y());
        grids_->addChild(area);
        // The guide removes the rectangle once it has measured it: the tap is heard on the carousel.
        addGuideTap(pageList);
        return area;
    }
    if (key == "确认按钮") {
        // The confirmation is opened if it is not showing yet, so the guide has a button to point
        // at.
        if (!rowTips()) askRow();
        auto tips = rowTips();
        return tips ? tips->ok_Scale9Button : nullptr;
    }
    return nullptr;
}

// Buys the next equipment row for the guide without a tap on OK, then closes the confirmation. It
// needs isVisible, which askRow and tapCell set and the OK handler clears, so a row already
// confirmed by hand is not requested again here.
void PackDlg::executeGuideDuz(const std::string& key) {
    auto game = managers::GameMgr::instance();
    if (key != "购买格子" || game->bagequ > GUIDE_MAX_CELLS || !isVisible) return;
    sendRow(BAG_TAB[0], game->bagequ);
    if (auto tips = rowTips()) tips->close();
}

void PackDlg::sendRow(std::int32_t bagTab, int open) {
    auto m = std::make_shared<net::data::c::CBags>();
    m->type = 1;
    // With 14 cells open the request names row 3, the same row whose price askRow looked up.
    m->line = static_cast<std::uint8_t>(PackBook::nextRow(open));
    m->tab = static_cast<std::uint8_t>(bagTab);
    com::utils::ShowLoader::add();
    sendMessage(m);
}

void PackDlg::addListenerHandler() {
    TabDialog::addListenerHandler();
    addContextListener(com::view::EventType::SELL_GOODS, delegate(&PackDlg::onSoldElsewhere));
    addContextListener(com::view::EventType::NOTIFY_FORGE_EQUIP, delegate(&PackDlg::onForged));
    // The cells of both page objects are wired once here; refilling a page changes their contents,
    // not their frames.
    for (const auto& page : {pageList->currentPage(), pageList->neighbourPage()}) {
        auto grids = std::dynamic_pointer_cast<PackGrids>(page);
        if (!grids) continue;
        std::weak_ptr<PackGrids> weak = grids;
        for (int k = 0; k < PackGrids::CELLS; ++k)
            addViewListener(grids->cells[static_cast<std::size_t>(k)]->frame, engine::Event::TRIGGERED,
                            Listener::of([this, weak, k](engine::Event&) {
                                // Both pages have a cell k, so only a tap on the page now shown is
                                // passed on.
                                if (weak.lock() == grids_) tapCell(k);
                            }));
    }
    addViewListener(sell_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { startSelling(); }));
    addViewListener(ok_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { confirmSale(); }));
    addViewListener(cancel_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { cancelSelling(); }));
}

std::vector<std::string> PackDlg::listNotificationName() {
    // handleNotification tells the replies apart by the type of the message body, not by these
    // names.
    return {"13027", "13028"};
}

void PackDlg::handleNotification(com::mvc::INotification& n) {
    if (const auto m = net::message::Message::messageOf<net::data::s::SOversellItem>(n.getBody())) {
        const int code = m->code;
        com::utils::ShowLoader::remove();
        // A refused sale leaves the item list as it was and shows the code.
        if (code != 0) {
            addTips(getLangue("codeError") + std::to_string(code));
            pendingSale_.clear();
            showButtons();
            return;
        }
        // Runs first, while the sold cells still hold their pictures; fillPage below replaces them
        // with the shortened list.
        flySold(marked_);
        for (int k : marked_) cells()[static_cast<std::size_t>(k)]->clearMark();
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
            // The tab comes from the reply, as the player may have switched tabs since asking. The
            // count in the reply replaces the stored one instead of being added to it.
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
    // any_cast matches the exact type, so the event must carry a shared_ptr to WidgetData; any
    // other or null data is ignored.
    const auto* item = std::any_cast<std::shared_ptr<data::WidgetData>>(&e.data());
    if (!item || !*item) return;
    if (PackBook::removeById(lists_[static_cast<std::size_t>(tab_)], (*item)->id)) fillPage();
}

// Forging can change what the lists hold and how they sort, so all three are rebuilt. Selecting
// the current tab again returns to page 1 and ends any sale.
void PackDlg::onForged(engine::Event&) {
    buildLists();
    select(tab_);
}

void PackDlg::dispose() {
    // Comes before the base class is disposed, because it reaches both pages through pageList.
    stopShaking();
    grids_.reset();
    for (auto& t : tabs)
        if (t) t->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::pack
