#include "client/game/view/widget/GetBestEquipDlg.h"

#include <algorithm>
#include <map>
#include <string>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/view/EventType.h"
#include "client/game/data/ForgeData.h"
#include "client/game/data/Goods.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipInfoDlg.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

namespace {
constexpr std::size_t kVisibleRows = 4;

int intOf(const std::map<std::string, std::any>& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end()) return 0;
    if (const auto* i = std::any_cast<int>(&it->second)) return *i;
    if (const auto* i = std::any_cast<std::int32_t>(&it->second)) return *i;
    return 0;
}
}  // namespace

GetBestEquipDlg::GetBestEquipDlg() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 408, 570));
    list_ = std::make_shared<engine::Sprite>();
    list_->setPosition(24, 20);
    addChild(list_);
    btn_close = L::button("ui_guanbi01_anniu", 362, -14);
    addChild(btn_close);
    registerField("list", list_);
    registerField("btn_close", btn_close);
}

void GetBestEquipDlg::init() {
    setName("GetBestEquipDlg");
    _closeButton = btn_close;
    clickBackroundClose(0.1f);
}

std::vector<std::shared_ptr<game::data::Goods>> GetBestEquipDlg::rowsFor(int level, int sort) {
    std::vector<std::shared_ptr<game::data::Goods>> all;
    for (const auto& g : game::data::Goods::goods.values())
        if (g && g->sort == sort && g->tab == 5 && g->isGuide == 2 && g->isPvp == 2) all.push_back(g);
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a->limitLevel < b->limitLevel; });
    std::vector<std::shared_ptr<game::data::Goods>> kept;
    for (const auto& g : all) {
        auto copy = g->cloneAs<game::data::Goods>();
        copy->isPack = false;
        kept.push_back(copy);
        if (g->limitLevel > level) break;  // the first piece above the level, and no further
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a->limitLevel > b->limitLevel; });
    return kept;
}

void GetBestEquipDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer,
                           const std::any& parameter, const Callback& okFunction,
                           const Callback& cancelFunction) {
    for (const auto& r : rows) {
        list_->removeChild(r);
        r->dispose();
    }
    rows.clear();
    picked_ = -1;
    if (const auto* m = std::any_cast<std::map<std::string, std::any>>(&parameter)) {
        float y = 0;
        for (const auto& g : rowsFor(intOf(*m, "level"), intOf(*m, "type"))) {
            if (rows.size() == kVisibleRows) break;
            auto row = com::view::Clickable::create<GoodsGuideListRender>();
            row->setData(g);
            row->setPosition(0, y);
            y += 132;
            list_->addChild(row);
            registerField("row" + std::to_string(rows.size()), row);
            rows.push_back(row);
        }
    }
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    if (!rows.empty()) pick(0);  // the best piece
    setToCenter();
}

void GetBestEquipDlg::pick(std::size_t k) {
    if (k >= rows.size()) return;
    picked_ = static_cast<int>(k);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->tag_selected->setVisible(i == k);
    const auto& item = rows[k]->data();
    if (view_forge) view_forge->setVisible(false);
    if (view_drop) view_drop->setVisible(false);
    if (item && game::data::ForgeData::hash.getValue(item->type)) {
        if (!view_forge) {
            view_forge = com::view::Clickable::create<GoodsGuideForgeView>();
            view_forge->setPosition(418, 0);
            addChild(view_forge);
            registerField("view_forge", view_forge);
        }
        view_forge->setData(item);
        view_forge->setVisible(true);
    } else if (item && !item->drop_location.empty()) {
        if (!view_drop) {
            view_drop = com::view::Clickable::create<GoodsDropList>();
            view_drop->setPosition(418, 0);
            addChild(view_drop);
            registerField("view_drop", view_drop);
        }
        view_drop->setData(item);
        view_drop->setVisible(true);
    }
    removeChild(btn_close);
    addChild(btn_close);
    const bool side = (view_forge && view_forge->visible()) || (view_drop && view_drop->visible());
    btn_close->setX(side ? 780 : 362);
}

void GetBestEquipDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    for (std::size_t k = 0; k < rows.size(); ++k)
        addViewListener(rows[k]->but_bg, engine::Event::TRIGGERED,
                        Listener::of([this, k](engine::Event&) { pick(k); }));
    addContextListener(com::view::EventType::CHANGE_BATTLE, Listener::of([](engine::Event& e) {
                           if (const auto* id = std::any_cast<std::int32_t>(&e.data()))
                               EquipInfoDlg::enterStage(*id);
                       }));
}

void GetBestEquipDlg::close() {
    if (com::scene::SceneMgr::instance()->isScene<city::CityFace>())
        net::message::GameMessage::removeBackAllDialog();
    Dialog::close();
}

void GetBestEquipDlg::dispose() {
    if (view_drop) view_drop->dispose();
    if (view_forge) view_forge->dispose();
    Dialog::dispose();
}

}  // namespace game::view::widget
