#include "client/game/view/arena/ReportView.h"

#include "client/com/components/Scale9Button.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/Val.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/c/CColiseumReport.h"
#include "client/game/net/data/c/CColiseumRivalFightInfo.h"
#include "client/game/net/data/vo/ColiseumReportList.h"
#include "client/game/view/arena/ArenaCreateNameRender.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"

namespace game::view::arena {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRPvpInfoManager;
using viewBase::LayoutKit;
using Row = std::shared_ptr<net::data::vo::ColiseumReportList>;

namespace {
engine::ColorMatrix grey() {
    engine::ColorMatrix m{};
    for (std::size_t i = 0; i < m.m.size(); ++i) m.m[i] = static_cast<float>(data::Val::filter[i]);
    return m;
}
}  // namespace

ReportItemView::ReportItemView() {
    addChild(LayoutKit::scale9("ui_danxiangkuangdi00", 0, 0, WIDTH, HEIGHT));
    auto mark = [this](const char* bg, const char* word, const char* name) {
        auto s = std::make_shared<engine::Sprite>();
        s->setName(name);
        s->addChild(LayoutKit::image(bg, 0, 0));
        s->addChild(LayoutKit::image(word, 10, 20));
        s->setPosition(8, 8);
        s->setTouchable(false);
        addChild(s);
        return s;
    };
    slSprite = mark("ui_shenglidi", "ui_shenglizi_01", "slSprite");
    sbSprite = mark("ui_shibaidi", "ui_shibaizi_01", "sbSprite");
    hero_icon = std::make_shared<ArenaCreateNameRender>();
    hero_icon->setPosition(120, 2);
    hero_icon->setName("hero_icon");
    addChild(hero_icon);
    auto shade = LayoutKit::scale9("ui_mingzidi", 220, 10, 220, 34);
    shade->setAlpha(0.5f);
    addChild(shade);
    txt_2 = LayoutKit::text(230, 10, 210, 34, 24, 0xffffff, false);
    txt_2->setName("txt_2");
    addChild(txt_2);
    txt_1 = LayoutKit::text(220, 48, 220, 32, 24, 0xffcc33);
    txt_1->setName("txt_1");
    addChild(txt_1);
    btn_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", WIDTH - 180, 16, 160, 56, 24);
    btn_Scale9Button->setName("btn_Scale9Button");
    btn_Scale9Button->setText(com::langue::Langue::getLangue("fc_report_btn"));
    addChild(btn_Scale9Button);
    btn_Scale9Button->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) {
        const auto* row = std::any_cast<Row>(&data());
        if (!row || !*row || (*row)->win) return;
        auto req = std::make_shared<net::data::c::CColiseumRivalFightInfo>();
        req->id = (*row)->id;
        req->type = 2;
        req->index = 0;
        com::utils::ShowLoader::add();
        if (com::view::ViewRuntime::sendData) com::view::ViewRuntime::sendData(req);
    });
}

void ReportItemView::onDataChanged() {
    const auto* row = std::any_cast<Row>(&data());
    if (!row || !*row) return;
    if ((*row)->pic != 0) hero_icon->setPhotoId((*row)->pic);
    txt_1->setText(std::to_string((*row)->combat));
    txt_2->setText((*row)->name);
    const bool won = (*row)->win != 0;
    slSprite->setVisible(won);
    sbSprite->setVisible(!won);
    btn_Scale9Button->setFilter(won ? std::optional<engine::ColorMatrix>(grey()) : std::nullopt);
    btn_Scale9Button->setTouchable(!won);
}

ReportView::ReportView() {
    setName("ReportView");
    setPosition(190, 84);
    list_hero = std::make_shared<engine::List>();
    list_hero->setWidth(ReportItemView::WIDTH + 10);
    list_hero->setHeight(430);
    addChild(list_hero);
    registerField("list_hero", list_hero);
}

void ReportView::init() {
    engine::ListLayout layout = list_hero->layout();
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.paddingTop = 5;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_hero->setLayout(layout);
    list_hero->setItemSize(ReportItemView::WIDTH, ReportItemView::HEIGHT);
    list_hero->setItemRendererFactory([] { return std::make_shared<ReportItemView>(); });
    list_hero->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->setVerticalScrollPolicy(engine::ScrollPolicy::On);
    ZRFunctionManager::registerFunction(ZRGlobalDef::PVP_REVENGES_LIST, {this, &ReportView::onReports});
}

void ReportView::show() {
    sendMessage(std::make_shared<net::data::c::CColiseumReport>());
    com::utils::ShowLoader::add();
}

void ReportView::onReports(const std::vector<std::any>&) {
    com::utils::ShowLoader::remove();
    list_hero->setDataProvider(engine::ListCollection::of(ZRPvpInfoManager::instance()->fightInfos));
}

void ReportView::dispose() {
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_REVENGES_LIST, {this, &ReportView::onReports});
    View::dispose();
}

}  // namespace game::view::arena
