#include "client/game/view/achievement/AchievementDlg.h"

#include <algorithm>

#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/data/Attain.h"
#include "client/game/net/data/c/CAttain_get.h"
#include "client/game/net/data/c/CAttain_init.h"
#include "client/game/net/data/s/SAttain_init.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/achievement/AttainReward.h"
#include "client/game/view/viewBase/ListItemRenderBase.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/core/Log.h"
#include "engine/ui/ListCollection.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::achievement {

using viewBase::WidgetLayout;
using Entry = std::shared_ptr<game::net::data::vo::AttainInfo>;

namespace {
// One achievement of a list on the shared row skin: name, description, reward and the claim label of a
// reached one.
class TaskItemRender : public engine::ListItemRenderer {
public:
    static constexpr float W = viewBase::ListItemRenderBase::WIDTH, H = viewBase::ListItemRenderBase::HEIGHT;
    TaskItemRender() {
        setSize(W, H);
        skin = std::make_shared<viewBase::ListItemRenderBase>();
        skin->bgImage->setAlpha(0.5f);
        addChild(skin);
    }
    engine::Ptr<viewBase::ListItemRenderBase> skin;

protected:
    void onDataChanged() override {
        const auto* e = std::any_cast<Entry>(&data());
        if (!e || !*e) return;
        auto row = game::data::Attain::hash.getValue((*e)->id);
        if (!row) {
            engine::log::warn("找不到成就：" + std::to_string((*e)->id.value) + " " +
                              std::to_string((*e)->type.value));
            return;
        }
        skin->title->setText(row->name);
        skin->caption->setText(row->caption);
        skin->okReceive->setVisible((*e)->type != 0);
        AttainReward::draw(*skin, *row, AttainReward::Use::Row);
    }
};
}  // namespace

AchievementDlg::Bar AchievementDlg::sectionBar(const AchievementData& store, int section) {
    Bar b;
    b.total = AchievementData::getSectionTotals(section);
    b.done = b.total - store.getSectionCompletes(store.SectionList(section));
    if (b.done < 0) {
        engine::log::warn("[AchievementDlg] section " + std::to_string(section) +
                          " has more entries ahead than rows");
        b.done = 0;
    }
    b.fill = b.total > 0 ? SECTION_BAR * static_cast<float>(b.done) / static_cast<float>(b.total) : 0;
    return b;
}

std::vector<Entry> AchievementDlg::listed(const std::vector<Entry>& entries) {
    std::vector<Entry> out;
    for (const auto& e : entries)
        if (e && e->type != 2 && e->id != 0) out.push_back(e);
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        if (a->type != b->type) return a->type > b->type;
        return a->id < b->id;
    });
    return out;
}

AchievementDlg::AchievementDlg() : Dialog(true) {
    addChild(WidgetLayout::scale9("ui_tanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(WidgetLayout::scale9("ui_taitoudi01_jiemian", 20, 8, WIDTH - 40, 60));
    auto heading = WidgetLayout::image("ui_chengjiu_taitou_wenzi", 0, 10);
    heading->setX((WIDTH - heading->width()) / 2);
    addChild(heading);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i] =
            WidgetLayout::button9("ui_hong02_01_anniu", 40 + static_cast<float>(i) * 190, 76, 170, 50, 22);
        addChild(tabs[i]);
        registerField("tab_" + std::to_string(i + 1), tabs[i]);
    }
    for (std::size_t i = 0; i < par.size(); ++i) {
        const float x = i == 0 ? 127 : 40 + static_cast<float>(i - 1) * 283, y = i == 0 ? 140 : 190;
        const float w = i == 0 ? TOTAL_BAR : SECTION_BAR;
        addChild(WidgetLayout::scale9("ui_chengjiu_01_jindutiao", x, y, w, 32));
        par[i] = WidgetLayout::scale9("ui_chengjiu_02_jindutiao", x, y, w, 32);
        ProgressRate[i] = WidgetLayout::text(x, y + 2, w, 30, 20, 0xFFFFFF, engine::HAlign::Center);
        addChild(par[i]);
        addChild(ProgressRate[i]);
        registerField("par_" + std::to_string(i + 1), par[i]);
        registerField("ProgressRate" + std::to_string(i + 1), ProgressRate[i]);
    }
    list = std::make_shared<engine::List>();
    list->setSize(TaskItemRender::W, 300);
    list->setPosition(40, 236);
    addChild(list);
    btn_close = WidgetLayout::button("ui_guanbi01_anniu", WIDTH - 70, 6);
    addChild(btn_close);
    registerField("list", list);
    registerField("btn_close", btn_close);
}

void AchievementDlg::init() {
    setName("AchievementDlg");
    _closeButton = btn_close;
    const auto menu = com::langue::Langue::getLans("AchievementMenu");
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->setText(i < menu.size() ? menu[i] : std::string());
    list->setItemSize(TaskItemRender::W, TaskItemRender::H);
    list->setItemRendererFactory([] { return std::make_shared<TaskItemRender>(); });
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    update_ = AchievementData::instance()->onUpate.add([self, this] {
        if (!self.lock()) return;
        refresh();
        playSound("chengjiulingqu");
    });
}

void AchievementDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    for (const auto& t : tabs) addViewListener(t, engine::Event::TRIGGERED, delegate(&AchievementDlg::onTab));
    addViewListener(list, "change", delegate(&AchievementDlg::onPick));
    addServerListener(net::data::s::SAttain_init::CMD, delegate(&AchievementDlg::onList));
}

void AchievementDlg::show() {
    setToCenter();
    auto store = AchievementData::instance();
    if (!store->isSend) {
        com::utils::ShowLoader::add();
        sendMessage<net::data::c::CAttain_init>();
    }
    selectTab(tab_);
}

void AchievementDlg::selectTab(int t) {
    tab_ = std::clamp(t, 0, 3);
    for (std::size_t i = 0; i < par.size(); ++i) {
        par[i]
            ->parent()
            ->getChildAt(par[i]->parent()->getChildIndex(par[i].get()) - 1)
            ->setVisible(tab_ == 0);
        par[i]->setVisible(tab_ == 0);
        ProgressRate[i]->setVisible(tab_ == 0);
    }
    list->setPosition(40, tab_ == 0 ? 236 : 140);
    list->setSize(TaskItemRender::W, tab_ == 0 ? 300 : 400);
    refresh();
}

void AchievementDlg::refresh() {
    auto store = AchievementData::instance();
    if (tab_ == 0) {
        if (!store->hasList) return;
        list->setDataProvider(engine::ListCollection::of(listed(store->attainInfo)));
        int done = 0;
        for (int s : {2, 3, 4}) {
            const auto b = sectionBar(*store, s);
            done += b.done;
            ProgressRate[static_cast<std::size_t>(s - 1)]->setText(b.text());
            par[static_cast<std::size_t>(s - 1)]->setVisible(b.fill > 0);
            if (b.fill > 0) par[static_cast<std::size_t>(s - 1)]->setWidth(b.fill);
        }
        const int total = game::data::Attain::totals;
        ProgressRate[0]->setText(std::to_string(done) + " / " + std::to_string(total));
        const float fill =
            total > 0 ? TOTAL_BAR * static_cast<float>(std::min(done, total)) / static_cast<float>(total) : 0;
        par[0]->setVisible(fill > 0);
        if (fill > 0) par[0]->setWidth(fill);
        return;
    }
    list->setDataProvider(engine::ListCollection::of(listed(store->SectionList(tab_ + 1))));
}

void AchievementDlg::onTab(engine::Event& event) {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (event.currentTarget() == tabs[i].get()) selectTab(static_cast<int>(i));
}

void AchievementDlg::onPick(engine::Event&) {
    if (list->selectedIndex() < 0) return;
    const auto item = list->selectedItem();
    list->setSelectedIndex(-1);
    const auto* e = std::any_cast<Entry>(&item);
    if (!e || !*e || (*e)->type != 1) return;
    AchievementData::instance()->getId = (*e)->id;
    com::utils::ShowLoader::add();
    auto claim = std::make_shared<net::data::c::CAttain_get>();
    claim->id = (*e)->id;
    sendMessage(claim);
}

void AchievementDlg::onList(engine::Event& event) {
    auto store = AchievementData::instance();
    if (const auto* m = event.dataAs<std::shared_ptr<com::net::DataBase>>())
        store->handle(net::data::s::SAttain_init::CMD, *m);
    store->isSend = true;
    refresh();
}

void AchievementDlg::dispose() {
    update_.disconnect();
    Dialog::dispose();
}

}  // namespace game::view::achievement
