/*
 * Fills a row of the task tree, telling task rows from section rows by whether the row has a
 * parent row. A change of data first drops the old badges, then looks the task up by the node's id
 * and packs new badges from the right edge leftwards. The label gets the width that is left, so
 * the badges have to be placed before it is sized.
 */
#include "client/game/view/task/TaskCellRender.h"

#include <algorithm>
#include <cstdlib>

#include "client/com/view/ViewRuntime.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/ui/TreeNode.h"

namespace game::view::task {

using net::message::TaskDataMgr;

TaskCellRender::TaskCellRender() : TreeItemRenderer(com::view::ViewRuntime::fonts(), WIDTH, HEIGHT) {}

std::uint32_t TaskCellRender::nodeId() const {
    auto n = node();
    return n ? static_cast<std::uint32_t>(std::strtoul(n->id.c_str(), nullptr, 10)) : 0;
}

// A section row gives null before any lookup, since its id is read as a number too and could match
// a task's.
std::shared_ptr<game::data::TaskData> TaskCellRender::task() const {
    if (!hasParentRow()) return nullptr;
    return TaskDataMgr::instance()->hash.getValue(static_cast<std::int32_t>(nodeId()));
}

void TaskCellRender::clearBadges() {
    for (const auto& b : badges_)
        if (b) b->removeFromParent();
    badges_.clear();
}

void TaskCellRender::removeNewIcon() {
    if (auto t = task()) t->isNew = false;
    onDataChanged();
}

void TaskCellRender::onDataChanged() {
    TreeItemRenderer::onDataChanged();
    clearBadges();
    auto t = task();
    label()->setHAlign(t ? engine::HAlign::Left : engine::HAlign::Center);
    label()->setAutoScale(t != nullptr);
    if (!t) return;
    float x = WIDTH - 4;
    // Each badge moves x left by its width plus a gap of 2: from 256, a badge 40 wide lands at 214
    // and a next one 30 wide at 182.
    auto badge = [&](const char* name, float scale) {
        auto image = viewBase::LayoutKit::image(name, 0, 0);
        image->setScale(scale);
        image->setTouchable(false);
        x -= image->width() + 2;
        image->setPosition(x, (HEIGHT - image->height()) / 2);
        addChild(image);
        badges_.push_back(image);
    };
    if (t->state == 1) badge("ui_yiwancheng", 0.7f);
    if (TaskDataMgr::instance()->isMakeTask(*t)) badge("ui_kezhixing", 0.7f);
    if (t->isNew && t->state == 0) badge("ui_renwu_new1", 0.7f);
    if (t->TaskType == TaskDataMgr::EPICTASK) badge("ui_renwu_shishibiaoqian", 1);
    if (t->TaskType == TaskDataMgr::MAINTASK) badge("ui_renwu_zhuxianbiaoqian", 1);
    // The name takes the room left of the badges.
    label()->setBoxSize(std::max(1.f, x - 4 - label()->x()), label()->boxHeight());
}

}  // namespace game::view::task
