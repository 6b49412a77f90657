/*
 * Draws the sign-in days from the states in an SSign message and claims a day's reward with
 * CGet_sign. open takes such a message as its parameter or requests one with CSign; both ways end
 * in applySign, which stores the states, redraws and selects the current day. selectDay moves the
 * highlight, acts on the day's state and lists its rewards. A claim's reply returns through
 * handleNotification to onClaim, which marks _selectedDay as received. _receiveStatusList is
 * indexed by day minus one, and init must run before the first message, since it resets all
 * states.
 */
#include "client/game/view/sign/LoginRewardDlg.h"

#include <utility>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/base/BaseIcon.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/SignData.h"
#include "client/game/data/TableCells.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CGet_sign.h"
#include "client/game/net/data/c/CSign.h"
#include "client/game/net/data/s/SGet_sign.h"
#include "client/game/net/data/s/SSign.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/game/view/comm/SelectionClip.h"
#include "engine/core/Log.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/ListCollection.h"

namespace game::view::sign {

using game::data::IconData;
using net::data::s::SGet_sign;
using net::data::s::SSign;

namespace {
// One reward icon of the list.
class PlayersAwardList : public engine::ListItemRenderer {
public:
    PlayersAwardList() { setSize(100, 100); }

protected:
    // The first entry creates the icon and later ones update it in place, so the cell keeps a
    // single BaseIcon however often its data changes.
    void onDataChanged() override {
        const auto* entry = std::any_cast<std::shared_ptr<IconData>>(&data());
        if (!entry || !*entry) return;
        if (!icon_) {
            icon_ = std::make_shared<game::base::BaseIcon>(*entry);
            addChild(icon_);
        } else {
            icon_->updata(*entry);
        }
    }

    // selectIco_ exists only while the cell is selected and doubles as the flag for it, so a
    // repeated call with the same state neither adds a second marker nor removes one twice.
    void onSelectedChanged() override {
        if (isSelected() && !selectIco_) {
            selectIco_ = comm::SelectionClip::create();
            comm::SelectionClip::place(*selectIco_, 0, 0);
            addChild(selectIco_);
        } else if (!isSelected() && selectIco_) {
            selectIco_->removeFromParent(true);
            selectIco_.reset();
        }
    }

private:
    engine::Ptr<game::base::BaseIcon> icon_;
    engine::Ptr<engine::DisplayObject> selectIco_;
};

// Gives the number that ends a frame name, with 1 for a quality of zero or less: 0 leads to
// ui_daojukuang01, 3 to ui_daojukuang03.
std::string orOne(std::int32_t quality) {
    return std::to_string(quality <= 0 ? 1 : quality);
}
}  // namespace

// Entries come out in a fixed order: coins, diamonds, heroes, items. Amounts of zero or less and
// ids without a table row are skipped, so the result may be empty. A row with 500 coins, no
// diamonds and one known item with count 3 gives two entries, "x 500" and "x 3".
std::vector<IconData> LoginRewardDlg::rewardsOf(const game::data::SignData& row) {
    using game::data::TableCells;
    std::vector<IconData> out;
    auto add = [&out](std::string quality, std::string icon, std::string num, std::uint32_t type,
                      std::string name) {
        IconData e;
        e.QualityTrue = std::move(quality);
        e.IconTrue = std::move(icon);
        e.Num = std::move(num);
        e.IconType = e.IconId = type;
        e.Name = std::move(name);
        out.push_back(std::move(e));
    };
    auto lan = [](const char* key) { return com::langue::Langue::getLangue(key); };
    if (row.coin > 0)
        add("ui_daojukuang01", "ui_tubiao_jinbi_da", "x " + std::to_string(row.coin), 1, lan("buyMoney"));
    if (row.diamond > 0)
        add("ui_daojukuang01", "ui_tubiao_zuanshi_da", "x " + std::to_string(row.diamond), 2,
            lan("buyDiamond"));
    for (const auto& g : row.hero) {
        auto hero = game::data::HeroData::hero.getValue(TableCells::at(g, 0));
        if (!hero) continue;
        // The second cell of a hero group is its quality, not a count, hence the fixed "x 1". A
        // hero without a RoleShow row is still listed, with an empty picture name.
        auto show = game::data::RoleShow::hash.getValue(hero->show);
        add("ui_touxiangkuang_0" + orOne(TableCells::at(g, 1)), show ? show->photo : std::string(), "x 1",
            static_cast<std::uint32_t>(hero->type), hero->name);
    }
    for (const auto& g : row.tid_num) {
        auto item = game::data::Goods::goods.getValue(TableCells::at(g, 0));
        if (!item) continue;
        add("ui_daojukuang0" + orOne(item->quality), item->picture,
            "x " + std::to_string(TableCells::at(g, 1)), static_cast<std::uint32_t>(item->type), item->name);
    }
    return out;
}

// Each valid state sets all six children, so nothing of the previous state stays visible. A child
// the button does not have is skipped.
void LoginRewardDlg::drawDay(engine::Button& button, int state) {
    if (state < Not_AVAILABLE || state > RECEIVED) return;
    auto& c = *button.contents();
    auto show = [&](const char* name, bool on) {
        if (auto child = c.getChildByName(name)) child->setVisible(on);
    };
    show("openBox", state == RECEIVED);
    show("stopReceive", state == RECEIVED);
    show("closeBox", state == CAN_RECEIVE);
    show("CanReceive", state == CAN_RECEIVE);
    show("closeBox1", state == Not_AVAILABLE);
    show("Lock", state == Not_AVAILABLE);
}

void LoginRewardDlg::init() {
    setName("LoginRewardDlg");
    enableTween = false;
    isVisible = true;
    _closeButton = btn_close;
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    // Tiles of 100 placed 115 apart leave a gap of 15, equal to the padding.
    layout.setGap(115 - 100);
    layout.paddingTop = layout.paddingLeft = 15;
    layout.useSquareTiles = false;
    layout.paging = engine::Paging::Horizontal;
    list_award->setLayout(layout);
    list_award->setItemSize(100, 100);
    list_award->setItemRendererFactory([] { return std::make_shared<PlayersAwardList>(); });
    list_award->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    text_currDay->setText(getLangue("signRewardTips1Txt"));
    Day->setText(getLangue("laveDay"));
    for (std::size_t i = 0; i < btn_day.size(); ++i) {
        auto title =
            std::dynamic_pointer_cast<engine::TextField>(btn_day[i]->contents()->getChildByName("text_Day"));
        if (title) title->setText(getLangue("signRewardDayText" + std::to_string(i + 1)));
        btn_day[i]->setDownState(nullptr);
    }
    _receiveStatusList.fill(Not_AVAILABLE);
}

void LoginRewardDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                          const Callback& okFunction, const Callback& cancelFunction) {
    LoginRewardDlgBase::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
    // An SSign given as the parameter is applied at once and no request goes out. Otherwise the
    // loader is shown until handleNotification removes it.
    if (const auto* m = std::any_cast<std::shared_ptr<com::net::DataBase>>(&parameter);
        m && std::dynamic_pointer_cast<SSign>(*m)) {
        applySign(parameter);
        return;
    }
    com::utils::ShowLoader::add();
    sendMessage<net::data::c::CSign>();
}

void LoginRewardDlg::addListenerHandler() {
    LoginRewardDlgBase::addListenerHandler();
    for (const auto& b : btn_day)
        addViewListener(b, engine::Event::TRIGGERED, delegate(&LoginRewardDlg::onDay));
}

std::vector<std::string> LoginRewardDlg::listNotificationName() {
    return {std::to_string(SSign::CMD), std::to_string(SGet_sign::CMD)};
}

// Only the two names of listNotificationName are expected, so whatever is not SSign is treated as
// a claim reply. The loader is removed last, also when the body turns out to be of another type.
void LoginRewardDlg::handleNotification(com::mvc::INotification& notification) {
    if (notification.getName() == std::to_string(SSign::CMD))
        applySign(notification.getBody());
    else
        onClaim(notification.getBody());
    com::utils::ShowLoader::remove();
}

void LoginRewardDlg::applySign(const std::any& message) {
    const auto* base = std::any_cast<std::shared_ptr<com::net::DataBase>>(&message);
    auto sign = base ? std::dynamic_pointer_cast<SSign>(*base) : nullptr;
    if (!sign) return;
    _curSignType = sign->type;
    text_currDayNum->setText(std::to_string(sign->days1.value));
    // Both sizes limit the copy: days beyond the seventh are ignored, while missing or null
    // entries keep the state they had.
    for (std::size_t i = 0; i < sign->days.size() && i < _receiveStatusList.size(); ++i)
        if (sign->days[i]) _receiveStatusList[i] = sign->days[i]->state;
    redraw();
    // The label above keeps the reported number; only the selection falls back. Day 3 selects
    // index 2, while 0 or 9 logs a warning and selects index 0. The states must be stored by now,
    // because selectDay reads them.
    int day = sign->days1;
    if (day < 1 || day > 7) {
        engine::log::warn("[LoginRewardDlg] current sign-in day " + std::to_string(day) +
                          " is outside 1 to 7");
        day = 1;
    }
    selectDay(day - 1);
}

// Relies on btn_day holding no more buttons than _receiveStatusList has entries.
void LoginRewardDlg::redraw() {
    for (std::size_t i = 0; i < btn_day.size(); ++i) drawDay(*btn_day[i], _receiveStatusList[i]);
}

// Looks for the highlighted button and so follows every selection, whereas _selectedDay changes
// only when a claim is sent.
int LoginRewardDlg::selectedDay() const {
    for (std::size_t i = 0; i < btn_day.size(); ++i)
        if (btn_day[i] == _curButton) return static_cast<int>(i) + 1;
    return 0;
}

// The first selection, made while _curButton is still empty, only highlights the day and lists its
// rewards, so opening the dialog claims nothing. Later selections also claim or show a tip, even
// for the day already selected.
void LoginRewardDlg::selectDay(int index) {
    if (index < 0 || index >= static_cast<int>(btn_day.size())) return;
    const bool first = !_curButton;
    auto& button = btn_day[static_cast<std::size_t>(index)];
    // The old button gives back what the highlight changed: one at scale 1 and (100, 200) grows to
    // 1.1 at (92, 184) and later returns. Selecting the same button again skips both blocks,
    // otherwise it would grow and drift with each tap. This has to happen before _curButton is
    // replaced.
    if (!first && _curButton != button) {
        _curButton->setScale(_curButton->scaleX() - 0.1f);
        _curButton->setPosition(_curButton->x() + 8, _curButton->y() + 16);
    }
    if (_curButton != button) {
        button->setScale(button->scaleX() + 0.1f);
        button->setPosition(button->x() - 8, button->y() - 16);
        addChild(button);
    }
    _curButton = button;
    const int state = _receiveStatusList[static_cast<std::size_t>(index)];
    if (!first) {
        if (state == RECEIVED) {
            addTips("signRewardReceived");
        } else if (state == CAN_RECEIVE) {
            // onClaim takes the day from here, not from the reply. Index 2 is stored and sent as
            // day 3.
            _selectedDay = index + 1;
            com::utils::ShowLoader::add();
            auto claim = std::make_shared<net::data::c::CGet_sign>();
            claim->day = static_cast<std::uint8_t>(index + 1);
            sendMessage(claim);
        } else if (state == Not_AVAILABLE) {
            addTips("signRewardNotAvailable");
        }
    }
    // Rows are keyed by sign type and day, so applySign must have set _curSignType first. Without
    // a row the list and dataVector_ stay unchanged.
    auto row = game::data::SignData::hash.getValue(game::data::TableCells::key({_curSignType, index + 1}));
    if (!row) return;
    dataVector_ = rewardsOf(*row);
    std::vector<std::shared_ptr<IconData>> entries;
    // PlayersAwardList casts its data to a shared_ptr of IconData, so each entry is wrapped;
    // dataVector_ keeps the plain values that onClaim passes to revealRewards.
    for (const auto& e : dataVector_) entries.push_back(std::make_shared<IconData>(e));
    list_award->setDataProvider(engine::ListCollection::of(entries));
}

void LoginRewardDlg::onDay(engine::Event& event) {
    for (std::size_t i = 0; i < btn_day.size(); ++i)
        if (event.currentTarget() == btn_day[i].get()) selectDay(static_cast<int>(i));
}

// Codes 0 and 3 both mark the day as received, but only 0 reveals the rewards and moves the guide
// on, while 3 sets sign_reward to 0 and shows a tip. Other codes leave the day states alone.
// UPDATE_SIGN is dispatched whatever the outcome.
void LoginRewardDlg::onClaim(const std::any& message) {
    const auto* m = std::any_cast<std::shared_ptr<com::net::DataBase>>(&message);
    auto reply = m ? std::dynamic_pointer_cast<SGet_sign>(*m) : nullptr;
    if (reply) {
        const int code = reply->code;
        auto mark = [&] {
            // _selectedDay is 0 until a claim has been sent; the range check keeps that from
            // becoming index -1.
            if (_selectedDay >= 1 && _selectedDay <= 7)
                _receiveStatusList[static_cast<std::size_t>(_selectedDay - 1)] = RECEIVED;
            redraw();
        };
        if (code == 0) {
            mark();
            managers::GameMgr::instance()->sign_reward = reply->state;
            net::message::TaskDataMgr::revealRewards(dataVector_);
            if (com::view::ViewRuntime::guideSendNextServerStep)
                com::view::ViewRuntime::guideSendNextServerStep();
        } else if (code == 1) {
            addTips("signRewardReceived");
        } else if (code == 2) {
            addTips("NO_Registration");
        } else if (code == 3) {
            mark();
            managers::GameMgr::instance()->sign_reward = 0;
            addTips("packFulls");
        } else {
            addTips(getLangue("codeError") + std::to_string(code));
        }
    }
    dispatch(com::view::EventType::UPDATE_SIGN);
}

// The first key asks for the claim button, which is the button of day one, the second for the exit
// button; other keys give null.
engine::Ptr<engine::DisplayObject> LoginRewardDlg::getGuideDisplay(const std::string& key) {
    if (key == "领取按钮") return btn_day[0];
    if (key == "退出按钮") return btn_close;
    return nullptr;
}

// The claim step sets day one to claimable locally, then selectDay sends the claim, provided a day
// was selected before. The exit step runs the cancel callback before closing.
void LoginRewardDlg::executeGuideDuz(const std::string& key) {
    if (key == "领取") {
        _receiveStatusList[0] = CAN_RECEIVE;
        selectDay(0);
    } else if (key == "退出") {
        if (_cancelFunction) _cancelFunction(_parameter);
        close();
    }
}

}  // namespace game::view::sign
