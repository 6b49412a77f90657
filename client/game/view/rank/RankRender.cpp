#include "client/game/view/rank/RankRender.h"

#include "client/game/view/rank/RankPVPRender.h"
#include "client/game/view/rank/RankRichRender.h"

#include "client/com/langue/Langue.h"
#include "client/game/common/Res.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::rank {

using L = viewBase::WidgetLayout;

engine::Ptr<viewBase::RankRenderBase> RankRender::create(int type) {
    if (type == 4) return std::make_shared<RankPVPRender>();
    return std::make_shared<RankRichRender>();
}

void RankRender::draw(viewBase::RankRenderBase& self) {
    auto r = self.row();
    auto& medal = self.medal;
    auto& digits = self.digits;
    if (!r) return;
    if (medal) medal->setVisible(false);
    if (digits) digits->setVisible(false);
    self.icon->setTexture(viewBase::LayoutKit::texture(common::Res::getRolePhotos(r->picture.value)));
    const int index = r->index.value;
    self.txt_rank->setText("");
    if (index > 3) {
        if (!digits) {
            if (auto assets = manager::AssetMgr::instance()) {
                digits =
                    base::NumberDisplay::create(*assets, "ui_paihangshuzi_", 26, base::NumberDisplay::CENTER);
                digits->setName("digits");
                digits->setPosition(50, 30);
                self.addChild(digits);
            }
        }
        if (digits) {
            digits->setNumber(static_cast<std::int64_t>(index));
            digits->setVisible(true);
        }
    } else if (index >= 1) {
        const std::string name = "ui_paihangshuzi_01_0" + std::to_string(index);
        if (!medal) {
            medal = L::image(name, 10, 8);
            medal->setName("icon_icon");
            self.addChild(medal);
        }
        medal->setTexture(viewBase::LayoutKit::texture(name));
        medal->setVisible(true);
    }
    self.userName->setText(r->name);
    if (index > 50) {
        if (digits) digits->setVisible(false);
        self.txt_rank->setText(com::langue::Langue::getLangue("NO_List_RANK"));
        auto gm = managers::GameMgr::instance();
        self.valueTxt->setText(std::to_string(self.type == 4 ? gm->honor : gm->diamond));
    } else {
        self.valueTxt->setText(std::to_string(r->attr.value));
    }
}

}  // namespace game::view::rank
