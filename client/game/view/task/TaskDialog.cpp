/*
 * Shows the task tree beside the details of one selected task and turns its button into a claim or
 * a jump. refresh() clears the panel, rebuilds the tree from TaskDataMgr and selects a row;
 * onClickNode() then fills the panel from that row's task. The chosen task is kept as an id and
 * looked up again for each action, while TaskDataMgr holds the current type and id, so the
 * selection can outlast a rebuild of the tree. For a task that is not complete, TaskJump::decide()
 * picks the action and runJump() carries it out.
 */
#include "client/game/view/task/TaskDialog.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/base/BaseIcon.h"
#include "client/game/common/Res.h"
#include "client/game/common/ZRSession.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/game/net/message/TaskMessage.h"
#include "client/game/view/chat/component/ZRChatControllerComponent.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/city/TownScreens.h"
#include "client/game/view/task/TaskCellRender.h"
#include "client/game/view/task/TaskTree.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/SpriterClip.h"
#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/TreeNode.h"

namespace game::view::task {

using game::data::TaskData;
using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using net::message::TaskDataMgr;
using net::message::TaskMessage;

void TaskDialog::init() {
    setName("TaskDialog");
    _closeButton = btn_close;
    for (const auto& bg : {bgImage0, bgImage1, bgImage2}) bg->setAlpha(0.5f);
    _tree = std::make_shared<TaskTree>(com::view::ViewRuntime::fonts());
    _tree->setName("tree");
    _tree->setPosition(bgImage0->x() + 5, bgImage0->y() + 5);
    // The tree keeps 5 free on each side of the background, so it is 10 smaller both ways.
    _tree->setSize(bgImage0->width() - 10, bgImage0->height() - 10);
    addChild(_tree);
    clearTask();
}

void TaskDialog::addListenerHandler() {
    TaskDialogBase::addListenerHandler();
    addViewListener(_tree, engine::Tree::CLICK_NODE, delegate(&TaskDialog::onClickNode));
    addViewListener(taskButton_Scale9Button, engine::Event::TRIGGERED, delegate(&TaskDialog::onButton));
    addContextListener(TaskMessage::UPDATA_TASK_LIST, delegate(&TaskDialog::onTaskList));
}

void TaskDialog::show() {
    refresh();
    setToCenter();
}

// Empties the details and locks the button; showTask() unlocks it. The claim clip is only hidden
// here and leaves the display in removeClaimClip(), which showTask() calls first.
void TaskDialog::clearTask() {
    if (_effectSp) _effectSp->setVisible(false);
    taskContent->setText("");
    taskButton_Scale9Button->setText("");
    taskButton_Scale9Button->setTouchable(false);
    // Until a task is selected again, no target or reward of the one shown before.
    clearTargets();
    for (auto& reward : rewards_) {
        if (reward) reward->removeFromParent(true);
        reward.reset();
    }
}

// Runs on show and on a task list update. With the selected id forgotten first, selectedTask()
// gives null until a row of the new tree is chosen. TaskDataMgr's currTaskId is left alone so that
// makeSelection() can find the same task again.
void TaskDialog::refresh() {
    clearTask();
    selectedId_ = 0;
    _taskCellRender.reset();
    auto mgr = TaskDataMgr::instance();
    _tree->setRoot(engine::TreeNode::fromXml(mgr->getTaskDatas(mgr->hash.values())));
    makeSelection();
}

void TaskDialog::makeSelection() {
    auto mgr = TaskDataMgr::instance();
    // Selecting searches the tree's laid-out rows, so the sections are opened before a task is
    // looked for.
    _tree->openAllNodes();
    // Type and id both 0 mean that no task has been chosen yet: makeOneTask() proposes one, and
    // without a proposal the first task row is taken. Otherwise the remembered id decides; when no
    // task row has it, nothing is selected and the panel stays empty.
    if (mgr->currTaskType == 0 && mgr->currTaskId == 0) {
        auto task = mgr->makeOneTask();
        if (!task) {
            _tree->selectOneNode();
            return;
        }
        mgr->currTaskId = task->TaskId;
        _tree->selectChildNode(static_cast<std::uint32_t>(task->TaskId));
        return;
    }
    _tree->selectChildNode(static_cast<std::uint32_t>(mgr->currTaskId));
}

// Fills the panel for a task row and ignores clicks on sections, on other objects and on rows
// whose task is gone. The choice is stored twice: selectedId_ for this dialog's actions, type and
// id in TaskDataMgr for the next makeSelection().
void TaskDialog::onClickNode(engine::Event& event) {
    // _init turns true only after a first task has been shown, so that first selection plays no
    // click sound.
    if (_init) playSound("UI_click");
    auto* target = dynamic_cast<engine::DisplayObject*>(event.target());
    auto cell = target ? std::dynamic_pointer_cast<TaskCellRender>(target->shared_from_this()) : nullptr;
    if (!cell || !cell->hasParentRow()) return;
    auto task = cell->task();
    if (!task) return;
    showTask(*task);
    _taskCellRender = cell;
    selectedId_ = task->TaskId;
    cell->removeNewIcon();
    auto mgr = TaskDataMgr::instance();
    mgr->currTaskType = task->TaskType;
    mgr->currTaskId = task->TaskId;
    _init = true;
}

// Looks the task up by id on each call instead of holding on to it, so a task that has left the
// hash gives null and the callers do nothing.
std::shared_ptr<TaskData> TaskDialog::selectedTask() const {
    return selectedId_ ? TaskDataMgr::instance()->hash.getValue(selectedId_) : nullptr;
}

void TaskDialog::removeClaimClip() {
    if (!_effectSp) return;
    _effectSp->removeFromParent(true);
    _effectSp.reset();
}

// Rebuilds the panel for one task. State 1 means complete: the button offers the claim and gets an
// animated clip. Other states show the progress after the go-to text, such as "(2/5)". An earlier
// clip is removed first, or clips would pile up on the button.
void TaskDialog::showTask(const TaskData& task) {
    removeClaimClip();
    taskButton_Scale9Button->setTouchable(true);
    taskContent->setText(task.TaskDes);
    if (task.state == 1) {
        taskButton_Scale9Button->setText(getLangue("okUse"));
        auto clip =
            spriter::AnimationCreator::instance()->create("effect_036", manager::AssetMgr::instance());
        clip->play("round");
        _effectSp = clip;
        _effectSp->setName("claimClip");
        // Round the action button, on top of the dialog; a touch on it claims too.
        _effectSp->setPosition(taskButton_Scale9Button->x() + taskButton_Scale9Button->width() / 2,
                               taskButton_Scale9Button->y() + taskButton_Scale9Button->height() / 2);
        addChild(_effectSp);
        // The listener uses `this` directly, so it tests the weak pointer before it reads a member
        // and does nothing once the dialog is gone.
        std::weak_ptr<engine::DisplayObject> self = shared_from_this();
        _effectSp->addEventListener(engine::Event::TOUCH, [self, this](engine::Event& e) {
            auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
            if (!self.lock() || !touch || !touch->getTouch(_effectSp.get(), engine::TouchPhase::Began))
                return;
            if (auto t = selectedTask(); t && t->state == 1) TaskMessage::getTask(t->TaskId);
        });
    } else {
        taskButton_Scale9Button->setText(getLangue("goto") + "(" +
                                         std::to_string(TaskDataMgr::taskProgress(task)) + "/" +
                                         std::to_string(TaskDataMgr::totalProgress(task)) + ")");
    }
    showTargets(task);
    showRewards(task);
}

void TaskDialog::clearTargets() {
    for (auto& target : targets_) {
        if (target) target->removeFromParent(true);
        target.reset();
    }
    for (const auto& caption : {targetName_1, targetName_2, targetName_3}) caption->setText("");
}

// Builds up to three target icons from the task's plans. With TaskTarget 1 a plan's type is a
// stage point id, with 2 a monster id; other values show no targets. The slots are emptied first,
// so a skipped one stays blank, and the numbering follows the slot: if the second of three points
// is not found, the captions begin with "1." and "3.".
void TaskDialog::showTargets(const TaskData& task) {
    const auto prefixes = com::langue::Langue::getLans("task_target_name");
    auto prefix = [&](std::size_t i) { return i < prefixes.size() ? prefixes[i] : std::string(); };
    const std::array<engine::Ptr<engine::TextField>, 3> captions{targetName_1, targetName_2, targetName_3};
    const auto plans = task.TaskPlanVector();
    clearTargets();
    for (std::size_t slot = 0; slot < targets_.size(); ++slot) {
        if (slot >= plans.size() || (task.TaskTarget != 1 && task.TaskTarget != 2)) continue;
        auto icon = std::make_shared<game::data::IconData>();
        icon->ButtonModel = false;
        icon->Num = "x " + std::to_string(plans[slot].number);
        std::string name;
        if (task.TaskTarget == 1) {
            auto point = game::data::MainLineData::getPoint(plans[slot].type);
            if (!point) continue;
            icon->bg = point->boss_type == 1 ? "ui_touxiangdi02_02" : "ui_touxiangdi02_03";
            auto monster = game::data::MonsterData::monster.getValue(point->boss_id);
            auto show = monster ? game::data::RoleShow::hash.getValue(monster->show) : nullptr;
            // A stage without a boss shows its point's picture.
            icon->IconTrue = show && !show->photo.empty() ? show->photo : point->points_ico;
            name = prefix(0) + point->pointName;
        } else {
            auto monster = game::data::MonsterData::monster.getValue(plans[slot].type);
            auto show = monster ? game::data::RoleShow::hash.getValue(monster->show) : nullptr;
            // A missing monster or show row still makes an icon, with an empty picture and,
            // without the monster, just the prefix as its name.
            icon->IconTrue = show ? show->photo : std::string();
            icon->QualityTrue = "ui_touxiangkuang_01";
            name = prefix(1) + (monster ? monster->name : std::string());
        }
        auto view = std::make_shared<game::base::BaseIcon>(icon);
        if (task.TaskTarget == 2) {
            view->setScale(0.8f);
        } else if (const auto& picture = view->iconImage) {
            // The stage's picture shrinks inside its full-size frame, under the count.
            const float w = picture->width(), h = picture->height();
            picture->setScale(0.7f);
            picture->setPosition(picture->x() + w * 0.15f, picture->y() + h * 0.15f);
            if (auto* holder = picture->parent()) holder->setChildIndex(picture.get(), 0);
        }
        if (view->text_Name) view->text_Name->setText("");
        if (const auto& count = view->text_Num) {
            count->setFontSize(28);
            count->setHAlign(engine::HAlign::Right);
            count->setAutoScale(true);  // size 28 is taller than the count's field
        }
        view->setPosition(captions[slot]->x() + 20, 236);
        view->setName("target_" + std::to_string(slot + 1));
        addChild(view);
        targets_[slot] = view;
        captions[slot]->setText(std::to_string(slot + 1) + "." + name);
    }
}

// Rewards without a picture are dropped before slots are given out, so the rest close up: of three
// with the second lacking a picture, two stand at x 320 and 412. Slots that already hold an icon
// are updated in place, surplus ones are removed, and rewards past the fourth are not shown.
void TaskDialog::showRewards(const TaskData& task) {
    auto icons = task.GetTaskRwad([](std::int32_t q) { return game::common::Res::getQualityToolTextures(q); },
                                  true, false);
    std::vector<game::data::IconData> shown;
    for (auto& icon : icons)
        if (!icon.IconTrue.empty()) shown.push_back(std::move(icon));
    for (std::size_t slot = 0; slot < rewards_.size(); ++slot) {
        if (slot >= shown.size()) {
            if (rewards_[slot]) rewards_[slot]->removeFromParent(true);
            rewards_[slot].reset();
            continue;
        }
        auto data = std::make_shared<game::data::IconData>(shown[slot]);
        if (rewards_[slot]) {
            rewards_[slot]->updata(data);
            continue;
        }
        auto view = std::make_shared<game::base::BaseIcon>(data);
        view->setPosition(320 + static_cast<float>(slot) * 92, 436);
        view->setScale(0.85f);
        view->setName("reward_" + std::to_string(slot));
        addChild(view);
        rewards_[slot] = view;
    }
}

void TaskDialog::onTaskList(engine::Event&) {
    refresh();
}

void TaskDialog::onButton(engine::Event&) {
    auto task = selectedTask();
    if (!task) return;
    if (task->state == 1) {
        TaskMessage::getTask(task->TaskId);
        return;
    }
    makeTaskHandler();
}

// decide() answers a complete task with Claim, so this also works when called without the state
// check that onButton() makes.
void TaskDialog::makeTaskHandler() {
    auto task = selectedTask();
    if (!task) return;
    runJump(TaskJump::decide(*task, TaskJump::Facts::current()));
}

void TaskDialog::runJump(const TaskJump::Action& action) {
    using Kind = TaskJump::Kind;
    auto dialogs = com::dialog::DialogMgr::instance();
    switch (action.kind) {
        case Kind::None:
            break;
        case Kind::Claim:
            // The action carries no task id, so the claim goes to the task selected now.
            if (auto t = selectedTask()) TaskMessage::getTask(t->TaskId);
            break;
        case Kind::Tip:
            addTips(action.text);
            break;
        case Kind::Stage: {
            auto scenes = com::scene::SceneMgr::instance();
            // From the city the call also passes the current scene and the open dialogs with their
            // parameters, read before close() takes this dialog down.
            if (scenes->isScene<city::CityFace>())
                net::message::GameMessage::gotoTollgateData(
                    action.stage, dialogs->currScene(), dialogs->currDialogs(), dialogs->currDialogParams());
            else
                net::message::GameMessage::gotoTollgateData(action.stage);
            close();
            break;
        }
        case Kind::BuyTired:
            net::message::GoodsMessage::onBuyTiredClick();
            break;
        case Kind::Open:
            city::TownScreens::open(action.screen, false, action.parameter);
            break;
        case Kind::Arena: {
            ZRFunctionManager::executeFunction(ZRGlobalDef::PLAY_CITY_ANIMATABLE);
            city::TownScreens::open(action.screen, false, action.parameter);
            close();
            break;
        }
        case Kind::TownMap: {
            // Copied first: `action` is a reference, and closing every dialog may free what it
            // refers to. No member of this dialog is used after that call.
            const std::string screen = action.screen;
            dialogs->closeAllDialog();
            auto scenes = com::scene::SceneMgr::instance();
            if (!scenes->isScene<city::CityFace>()) scenes->changeScene<city::CityFace>();
            city::TownScreens::open(screen, false);
            ZRFunctionManager::executeFunction(ZRGlobalDef::STOP_CITY_ANIMATABLE);
            break;
        }
        case Kind::Chat: {
            // The chat opens from wherever the task dialog shows, so it makes its controller when the chat
            // layer holds none.
            using chat::component::ZRChatControllerComponent;
            const auto controller = ZRChatControllerComponent::instance();
            // A controller under another parent is closed and a new one opened, so that the switch
            // to the full chat is made with the chat layer's own.
            if (!controller || controller->parent() != common::ZRSession::layerChat().get()) {
                ZRChatControllerComponent::close();
                ZRChatControllerComponent::open();
            }
            ZRFunctionManager::executeFunction(ZRGlobalDef::MIN_SWITCHOVER_MAX);
            break;
        }
        case Kind::Share:
            dispatch("5", game::data::ConfigData::instance()->facebookUrl());
            TaskMessage::getSpecialTask(1);
            break;
        case Kind::Debug:
            engine::log::debug(action.text);
            break;
    }
}

void TaskDialog::dispose() {
    // The first selection after this is silent again.
    _init = false;
    _taskCellRender.reset();
    _effectSp.reset();
    _tree.reset();
    TaskDialogBase::dispose();
}

}  // namespace game::view::task
