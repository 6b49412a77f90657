#include "client/game/view/picture/PictureView.h"

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/game/net/data/c/CPictorialial.h"
#include "client/game/net/data/s/SPictorialial.h"
#include "client/game/view/picture/PictureInfoView.h"
#include "client/game/view/picture/PictureRender.h"
#include "engine/ui/ListCollection.h"

namespace game::view::picture {

std::vector<PictureView::Hero> PictureView::atlasOrder(const std::vector<Hero>& heroes) {
    std::vector<Hero> out;
    for (const auto& h : heroes)
        if (h && h->isShowHero != 2) out.push_back(h);
    // Both keys compare as text, as the atlas always did: "true" before "false", and "10" before "9".
    std::stable_sort(out.begin(), out.end(), [](const Hero& a, const Hero& b) {
        const bool ga = a->isGet(), gb = b->isGet();
        if (ga != gb) return ga;
        return std::to_string(a->get_hard) < std::to_string(b->get_hard);
    });
    return out;
}

void PictureView::init() {
    setName("PictureView");
    _closeButton = btn_close;
    engine::ListLayout layout = list_pic->layout();
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.horizontalGap = 10;
    layout.paddingTop = 10;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    list_pic->setLayout(layout);
    list_pic->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_pic->setItemSize(PictureRender::WIDTH, PictureRender::HEIGHT);
    list_pic->setItemRendererFactory([] { return std::make_shared<PictureRender>(); });
    sendMessage(std::make_shared<net::data::c::CPictorialial>());
}

void PictureView::addListenerHandler() {
    PictureViewBase::addListenerHandler();
    addViewListener(list_pic, engine::Event::CHANGE, delegate(&PictureView::onPick));
    addServerListener(net::data::s::SPictorialial::CMD, delegate(&PictureView::onReply));
}

void PictureView::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                       const Callback& okFunction, const Callback& cancelFunction) {
    PictureViewBase::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

void PictureView::onReply(engine::Event& event) {
    const auto* base = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    auto m = base ? std::dynamic_pointer_cast<net::data::s::SPictorialial>(*base) : nullptr;
    if (!m) return;
    auto& collected = game::data::HeroData::getHeroList;
    collected.clear();
    for (const auto& p : m->herose)
        if (p) collected.push_back(p->id);
    shown_ = atlasOrder(game::data::HeroData::hero.values());
    list_pic->setDataProvider(engine::ListCollection::of(shown_));
}

void PictureView::onPick(engine::Event&) {
    const int i = list_pic->selectedIndex();
    if (i < 0 || i >= static_cast<int>(shown_.size())) return;
    isVisible = true;
    auto hero = shown_[static_cast<std::size_t>(i)];
    com::dialog::DialogMgr::instance()->open<PictureInfoView>(hero);
    list_pic->setSelectedIndex(-1);
}

}  // namespace game::view::picture
