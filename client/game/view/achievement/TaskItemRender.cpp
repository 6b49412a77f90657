/*
 * Fills one list row from an achievement entry each time the list hands it new data. The entry
 * supplies the id and state, the achievement table supplies the texts, and AttainReward draws the
 * reward. The looping clip is built anew for an entry that needs it, so the old one is dropped
 * before each refill and again on disposal.
 */
#include "client/game/view/achievement/TaskItemRender.h"

#include "client/game/data/Attain.h"
#include "client/game/view/achievement/AttainReward.h"
#include "client/game/view/comm/SelectionClip.h"
#include "engine/core/Log.h"

namespace game::view::achievement {

TaskItemRender::TaskItemRender() {
    setSize(W, H);
    skin = std::make_shared<viewBase::ListItemRenderBase>();
    addChild(skin);
}

void TaskItemRender::removeEffect() {
    if (!effect_) return;
    effect_->removeFromParent(true);
    effect_.reset();
}

void TaskItemRender::onDataChanged() {
    // Runs before the early returns, so a row that receives an empty entry or an unknown id
    // doesn't keep the clip of its previous entry.
    removeEffect();
    const auto* e = std::any_cast<Entry>(&data());
    if (!e || !*e) return;
    auto row = game::data::Attain::hash.getValue((*e)->id);
    if (!row) {
        engine::log::warn("找不到成就：" + std::to_string((*e)->id.value) + " " +
                          std::to_string((*e)->type.value));
        return;
    }
    skin->bgImage->setAlpha(0.5f);
    skin->caption->setText(row->caption);
    skin->title->setText(row->name);
    skin->caption->setTouchable(true);
    skin->title->setTouchable(true);
    skin->okReceive->setVisible(true);
    skin->okReceive->setTouchable(true);
    skin->hun->setVisible(false);
    if ((*e)->type != 0) {
        effect_ = comm::SelectionClip::create();
        // Centred on the reward frame.
        const auto& q = *skin->quality;
        // Half the frame leads to its centre, and 49 steps back from there: a frame at x 100 with
        // width 90 has its centre at 145 and puts the clip at 96.
        comm::SelectionClip::place(*effect_, q.x() + q.width() / 2 - 49, q.y() + q.height() / 2 - 49);
        addChild(effect_);
    } else {
        skin->okReceive->setVisible(false);
    }
    AttainReward::draw(*skin, *row, AttainReward::Use::Row);
}

void TaskItemRender::onSelectedChanged() {
    ListItemRenderer::onSelectedChanged();
    dispatchEventWith("select", true);
}

void TaskItemRender::dispose() {
    // Both members are emptied here, so a repeated call finds nothing left to remove.
    removeEffect();
    if (skin) skin->removeFromParent(true);
    skin.reset();
    ListItemRenderer::dispose();
}

}  // namespace game::view::achievement
