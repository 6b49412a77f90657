/*
 * Drives the guide as a resumable state machine: start() finds the row for the stored step, and
 * next() either takes one queued step tag or loads the next row, opens its screens and queues its
 * tags. A tag ends in a wait or in another next(); taps, finished hint clips, "jump" dialogue
 * entries and gotoNext() resume it. The static flags isLoading, isDialog and isPlayAnimation hold
 * next() back, so whoever resumes has to clear the matching flag first. startStep_, step_client
 * and current_ are static and outlive an instance, while tags and pending lines belong to it.
 */
#include "client/game/view/new2Guide/NewGuide2Manager.h"

#include <algorithm>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/common/ZRSession.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CSetGrowth.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/new2Guide/NewGuideMask.h"
#include "client/game/view/new2Guide/NewGuideStory.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/SpriterClip.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Log.h"
#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

namespace game::view::new2Guide {

std::shared_ptr<NewGuide2Manager> NewGuide2Manager::instance;

namespace {

std::string firstField(const std::string& text) {
    return text.substr(0, text.find(','));
}

// Empty fields are kept and the result has at least one element, so callers may read index 0
// unchecked: "a,,b" gives three fields, and an empty text gives one empty field.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(sep, start);
        out.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// A clip that cannot be built is logged and becomes null, so the guide goes on without it; callers
// test the result.
engine::Ptr<spriter::SpriterClip> makeClip(const std::string& name) {
    try {
        return spriter::AnimationCreator::instance()->create(name, manager::AssetMgr::instance());
    } catch (const std::exception& e) {
        engine::log::warn("guide clip '" + name + "': " + e.what());
        return nullptr;
    }
}

void stopClip(const engine::Ptr<engine::DisplayObject>& clip) {
    auto c = std::dynamic_pointer_cast<spriter::SpriterClip>(clip);
    if (!c) return;
    c->stop();
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().remove(c.get());
}

void removeAllRes() {
    auto assets = manager::AssetMgr::existing();
    if (!assets) return;
    game::data::NewDialogData::removeAllRes([&](const std::string& photo) {
        assets->removeTexture(photo);
        assets->removeTextureAtlas(photo);
    });
}

}  // namespace

const std::map<std::string, NewGuide2Manager::SceneEntry>& NewGuide2Manager::sceneTable() {
    static const std::map<std::string, SceneEntry> table{
        {"CityFace",
         [] {
             return engine::Ptr<engine::DisplayObject>(
                 com::scene::SceneMgr::instance()->changeScene<view::city::CityFace>());
         }},
        // A battle needs its stage: the guide never starts one itself, it only addresses the one shown.
        {"BattleScene", [] { return engine::Ptr<engine::DisplayObject>(scene::BattleScene::current()); }},
    };
    return table;
}

const std::vector<std::string>& NewGuide2Manager::dialogTable() {
    static const std::vector<std::string> names{
        "EmBattleDlg", "WinView",      "LoginRewardDlg", "AchievementDlg", "ZRGiftTollgateComponent",
        "PackDlg",     "MainMapDialog"};
    return names;
}

void NewGuide2Manager::updateServerStep(int step) {
    startStep_ = step;
}

// The field is one byte, so the clamp keeps 300 at 255 instead of wrapping to 44.
void NewGuide2Manager::sendGrowth(int growth) {
    if (!com::view::ViewRuntime::sendData) return;
    auto m = std::make_shared<net::data::c::CSetGrowth>();
    m->growth = static_cast<std::uint8_t>(std::clamp(growth, 0, 255));
    com::view::ViewRuntime::sendData(m);
}

// Restarts from startStep_. step_client becomes the position of the matching row, not its step
// number: if client_step 4 stands at index 6, step_client is 6 and next() takes that row. An
// existing instance is reused with its queue emptied; when no row matches, finished_ stays true
// and only the dialogue photos are released.
void NewGuide2Manager::start() {
    using game::common::Config;
    // On the skip path startStep_ 1 gives 2 < 3, so growth 3 is sent, while 2 gives 3 < 3 and
    // sends nothing.
    if (managers::GameMgr::instance()->tollgateID > 5 || Config::isNewPass || Config::forceNewPass) {
        // The server's progress never goes back: a player already past the skip mark keeps it.
        if (startStep_ + 1 < SKIPPED_GROWTH) sendGrowth(SKIPPED_GROWTH);
        if (instance) instance->dispose();
        finished_ = true;
        isLoading = isDialog = isPlayAnimation = false;
        return;
    }
    finished_ = true;
    isDialog = isLoading = isPlayAnimation = false;
    step_client = 0;
    const auto& rows = game::data::NewGuideData::steps;
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [](const auto& row) { return row && row->client_step == startStep_; });
    if (found == rows.end()) {
        removeAllRes();
        return;
    }
    finished_ = false;
    step_client = static_cast<int>(found - rows.begin());
    if (!instance) instance = std::make_shared<NewGuide2Manager>();
    instance->tags_.clear();
    current_.reset();
    instance->next();
}

// The dialogue is ended first because next() returns early while isDialog is set.
void NewGuide2Manager::gotoNext() {
    if (!instance) return;
    instance->endDialog();
    instance->next();
}

void NewGuide2Manager::sendNextSeverStep() {
    if (current_) sendGrowth(current_->server_step + 1);
}

void NewGuide2Manager::setLoading(bool loading) {
    isLoading = loading;
    gotoNext();
}

void NewGuide2Manager::install() {
    com::view::ViewRuntime::guideGotoNext = &gotoNext;
    com::view::ViewRuntime::guideSendNextServerStep = &sendNextSeverStep;
    com::view::ViewRuntime::guideRunning = &isRunning;
    // This hook only writes the flag; unlike setLoading() it does not advance.
    com::view::ViewRuntime::guideSetLoading = [](bool loading) { isLoading = loading; };
}

void NewGuide2Manager::releaseHold() {
    isLoading = false;
    if (instance) instance->setTargetsTouchable(true);
}

void NewGuide2Manager::stop() {
    isLoading = isDialog = isPlayAnimation = false;
    if (instance) instance->dispose();
}

NewGuide2Manager::NewGuide2Manager() {
    mask_ = com::view::Clickable::create<NewGuideMask>();
    if (auto clip = makeClip(FINGER)) {
        clip->setTouchable(false);
        finger_ = clip;
    }
    story_ = com::view::Clickable::create<NewGuideStory>();
    story_->onNext = [] {
        if (instance) instance->nextDialog();
    };
    if (auto l = layer()) l->setTouchable(true);
}

NewGuide2Manager::~NewGuide2Manager() {
    tap_.disconnect();
}

engine::Ptr<engine::DisplayObjectContainer> NewGuide2Manager::layer() const {
    return game::common::ZRSession::layerGuideGlobal();
}

com::view::INewGuideView* NewGuide2Manager::sceneTarget() const {
    return dynamic_cast<com::view::INewGuideView*>(scene_.lock().get());
}

com::view::INewGuideView* NewGuide2Manager::dialogTarget() const {
    return dynamic_cast<com::view::INewGuideView*>(dialog_.lock().get());
}

// A row that names a view is served by its dialog, other rows by the scene. Both pointers are
// weak, so the result is null once the screen is gone.
com::view::INewGuideView* NewGuide2Manager::target() const {
    return current_ && !current_->view.empty() ? dialogTarget() : sceneTarget();
}

// A battle scene is only switched on here, not off; the other targets follow value.
void NewGuide2Manager::setTargetsTouchable(bool value) {
    if (auto d = dialogTarget()) d->setGuideTouchable(value);
    auto scene = scene_.lock();
    if (auto s = dynamic_cast<com::view::INewGuideView*>(scene.get()))
        if (value || !std::dynamic_pointer_cast<scene::BattleScene>(scene)) s->setGuideTouchable(value);
}

// Clears what the last tag put on screen. The hint is disposed, as playHint() builds a new clip
// each time; the finger is only detached, as pointAt() reuses it.
void NewGuide2Manager::clearPointer() {
    tap_.disconnect();
    mask_->setMaskRect(0, 0, 0, 0);
    mask_->removeFromParent();
    if (hint_) {
        stopClip(hint_);
        hint_->removeFromParent();
        hint_->dispose();
        hint_.reset();
    }
    if (finger_) {
        stopClip(finger_);
        finger_->removeFromParent();
    }
}

// Takes a queued tag if there is one, otherwise the next row. The pointer is cleared before the
// hold test, so a call while held still removes it. The row branch queues the tags and calls
// itself for the first of them; a row without tags therefore passes straight on to the following
// row.
void NewGuide2Manager::next() {
    if (disposed_) return;
    auto self = shared_from_this();
    clearPointer();
    if (isLoading || finished_ || isDialog || isPlayAnimation) return;
    if (!tags_.empty()) {
        const std::string tag = tags_.front();
        tags_.pop_front();
        processTag(tag);
        return;
    }
    const auto& rows = game::data::NewGuideData::steps;
    const auto at = static_cast<std::size_t>(step_client);
    current_ = at < rows.size() ? rows[at] : nullptr;
    // Raised before the row runs, so during the row step_client is its number counted from 1,
    // which the tap handler compares with.
    ++step_client;
    setTargetsTouchable(true);
    if (!current_) {
        finished_ = true;
        dispose();
        return;
    }
    const auto scenes = sceneTable();
    if (auto it = scenes.find(firstField(current_->scene)); it != scenes.end())
        if (auto s = it->second()) scene_ = s;
    const std::string view = firstField(current_->view);
    // A listed dialog is opened, an empty view closes the open dialogs, and any other name leaves
    // them as they are.
    const auto& dialogs = dialogTable();
    if (std::find(dialogs.begin(), dialogs.end(), view) != dialogs.end()) {
        if (auto d =
                com::dialog::DialogMgr::instance()->openByName(view, dialogParameter(current_->viewData)))
            dialog_ = d;
    } else if (current_->view.empty()) {
        com::dialog::DialogMgr::instance()->closeAllDialog();
    }
    tags_.assign(current_->viewParam.begin(), current_->viewParam.end());
    next();
}

// The type of the result depends on the text: nothing for empty text, a string when it contains
// "关卡", otherwise the vector of fields. "关卡,5" gives the string "5", and "a,b" gives two fields.
std::any NewGuide2Manager::dialogParameter(const std::string& viewData) {
    if (viewData.empty()) return {};
    auto fields = split(viewData, ',');
    if (viewData.find("关卡") != std::string::npos) return fields.size() > 1 ? fields[1] : std::string();
    return fields;
}

// Runs one tag in a fixed order: pointer, dialogue, action, hint. pointAt() or the action may lead
// back into next() and finish the guide, hence self and the disposed_ test.
void NewGuide2Manager::processTag(const std::string& tag) {
    auto self = shared_from_this();
    setTargetsTouchable(true);
    const auto row = game::data::NewGuideExcuteData::hash.getValue(tag);
    if (!row) {
        // A tag without a step row does nothing: the guide moves on.
        engine::log::warn("guide: no step '" + tag + "'");
        next();
        return;
    }
    // Without a control the pointer advances at once; the rest of the tag still runs after that.
    if (!row->guide.empty()) pointAt(*row, target(), !row->animation.empty());
    if (disposed_) return;
    if (!row->dialog.empty()) {
        if (row->sendStep == 1) sendNextSeverStep();
        startDialog(row->dialog);
    }
    if (!row->excute.empty()) {
        if (auto t = target()) t->executeGuideDuz(row->excute);
        // An action containing "加载关卡" (load level) does not advance here; the guide then waits for
        // a later call such as setLoading().
        if (row->excute.find("加载关卡") == std::string::npos) next();
    }
    // Last, because a next() above runs clearPointer(), which would remove the hint.
    if (!row->animation.empty()) playHint(row->animation);
}

void NewGuide2Manager::pointAt(const game::data::NewGuideExcuteData& row, com::view::INewGuideView* target,
                               bool hasAnimation) {
    using game::common::Constants;
    std::string key = row.guide;
    // Removes the seven letters of the marker: "nextDuzbtnA" looks up "btnA".
    if (const auto at = key.find("nextDuz"); at != std::string::npos) key.erase(at, 7);
    auto control = target ? target->getGuideDisplay(key) : nullptr;
    if (!control) {
        next();
        return;
    }
    const auto scale = static_cast<float>(Constants::scale > 0 ? Constants::scale : 1);
    const auto corner = control->localToGlobal({0, 0});
    // Global pixels become design units: a corner at 300 with scale 1.5 gives 200.
    const int x = static_cast<int>(corner.x / scale), y = static_cast<int>(corner.y / scale);
    const int w = static_cast<int>(control->width()), h = static_cast<int>(control->height());
    // Controls of other kinds get the mask but no tap handler, so the guide waits for another call
    // to advance.
    if (std::dynamic_pointer_cast<engine::Button>(control) ||
        std::dynamic_pointer_cast<com::components::Scale9Button>(control)) {
        const int row0 = step_client;
        const bool sendStep = row.sendStep == 1;
        std::weak_ptr<NewGuide2Manager> weak = weak_from_this();
        tap_.disconnect();
        // Heard where the tap bubbles to the stage: the button's own handler may close its screen first,
        // which drops the button's listeners.
        const engine::EventDispatcher* button = control.get();
        engine::EventDispatcher* stage = com::view::ViewRuntime::stage();
        if (!stage) stage = control.get();
        // The button pointer is only compared, not dereferenced, as the control may be gone by
        // then. The weak pointer lets the manager go while the listener is still registered.
        tap_ = stage->addEventListener(
            engine::Event::TRIGGERED, [weak, row0, sendStep, button](engine::Event& e) {
                if (e.target() != button) return;
                auto self = weak.lock();
                if (!self || self->disposed_ || finished_ || step_client != row0) return;
                // Disconnected first, so one tap advances once. The screens then stay untouchable
                // until the next row or tag switches them on, which covers the delayed case.
                self->tap_.disconnect();
                self->setTargetsTouchable(false);
                if (sendStep) sendNextSeverStep();
                self->endDialog();
                if (step_client == DELAYED_ROW && com::view::ViewRuntime::hasJuggler())
                    com::view::ViewRuntime::juggler().delayCall(
                        self,
                        [weak] {
                            if (auto s = weak.lock()) s->next();
                        },
                        DELAYED_ROW_SECONDS);
                else
                    self->next();
            });
    } else if (typeid(*control) == typeid(engine::Quad)) {
        // Its place and size were read above, so the Quad can go; the exact type test spares
        // classes derived from it.
        control->removeFromParent();
        control->dispose();
    }
    mask_->setMaskRect(x, y, w, h);
    if (story_ && story_->parent()) story_->keepClearOf(mask_->hole());
    if (auto l = layer()) l->addChildAt(mask_, 0);
    if (!hasAnimation && finger_) {
        // Centre of the control: x 100 and width 60 put the finger at 130.
        finger_->setPosition(static_cast<float>(x) + w / 2.f, static_cast<float>(y) + h / 2.f);
        if (auto l = layer()) l->addChild(finger_);
        if (auto clip = std::dynamic_pointer_cast<spriter::SpriterClip>(finger_)) {
            if (com::view::ViewRuntime::hasJuggler()) {
                com::view::ViewRuntime::juggler().remove(clip.get());
                com::view::ViewRuntime::juggler().add(clip);
            }
            clip->play(FINGER_ANIMATION);
        }
    }
}

// The text is "name,animation,blocking|x,y", with everything after the name optional:
// "effect_bigfinger,zhiyin1,true|120,300" blocks and plays at 120, 300. Without a position the
// clip goes to 0, 0. A clip that cannot be built returns before the hold is set, so next() is not
// held back.
void NewGuide2Manager::playHint(const std::string& animation) {
    using game::common::Constants;
    const auto parts = split(animation, '|');
    const auto fields = split(parts[0], ',');
    const std::string& name = fields[0];
    const std::string anim = fields.size() > 1 ? fields[1] : std::string();
    const bool blocking = fields.size() > 2 && fields[2] == "true";
    float x = 0, y = 0;
    if (parts.size() > 1) {
        const auto pos = split(parts[1], ',');
        x = static_cast<float>(std::atof(pos[0].c_str()));
        if (pos.size() > 1) y = static_cast<float>(std::atof(pos[1].c_str()));
    }
    auto clip = makeClip(name);
    if (!clip) return;
    // For the finger over an open EmBattleDlg the position counts from the dialog's origin, so the
    // dialog's offset is added in design units.
    if (name == FINGER)
        if (auto formation = com::dialog::DialogMgr::instance()->getDlg(
                com::dialog::DialogMgr::classByName("EmBattleDlg"))) {
            const auto scale = static_cast<float>(Constants::scale > 0 ? Constants::scale : 1);
            x += formation->x() / scale;
            y += formation->y() / scale;
        }
    clip->setPosition(x, y);
    clip->setTouchable(false);
    hint_ = clip;
    if (blocking) {
        isPlayAnimation = true;
        std::weak_ptr<NewGuide2Manager> weak = weak_from_this();
        clip->animationComplete.addOnce([weak](spriter::SpriterClip&) {
            // Cleared before next(), which would otherwise return at once.
            isPlayAnimation = false;
            if (auto self = weak.lock()) self->next();
        });
    }
    if (auto l = layer()) {
        // When no pointer was shown the hole is empty and the mask covers the whole screen.
        if (!mask_->parent()) l->addChildAt(mask_, 0);
        l->addChild(clip);
    }
    clip->play(anim);  // the factory put it on the frame clock
}

void NewGuide2Manager::startDialog(const std::string& ids) {
    isDialog = true;
    pending_.clear();
    for (const auto& id : split(ids, '*')) {
        if (id == "jump") {
            pending_.push_back(nullptr);
            continue;
        }
        if (auto line = game::data::NewDialogData::hash.getValue(std::atoi(id.c_str())))
            pending_.push_back(line);
    }
    nextDialog();
}

// Running out of lines only clears isDialog: the last line stays on screen and the guide does not
// advance, unlike at "jump".
void NewGuide2Manager::nextDialog() {
    if (disposed_) return;
    if (pending_.empty()) {
        isDialog = false;
        return;
    }
    auto line = pending_.front();
    pending_.pop_front();
    if (!line) {
        endDialog();
        next();
        return;
    }
    if (line->type != 1) return;  // not shown; the dialogue waits for an advance from a screen
    story_->setData(line);
    story_->keepClearOf(mask_->hole());
    // The mask moves into the story, behind its content, and clearPointer() later takes it out
    // from there.
    story_->addChildAt(mask_, 0);
    if (auto l = layer()) l->addChildAt(story_, 0);
}

void NewGuide2Manager::endDialog() {
    pending_.clear();
    if (story_) story_->removeFromParent();
    isDialog = false;
}

// disposed_ is set first so that calls arriving during teardown return early. clearPointer() has
// to run before the mask is disposed, since it still uses it, and self keeps the object alive past
// the reset of instance.
void NewGuide2Manager::dispose() {
    if (disposed_) return;
    disposed_ = true;
    auto self = shared_from_this();
    tap_.disconnect();
    removeAllRes();
    clearPointer();
    if (mask_) mask_->dispose();
    if (story_) story_->dispose();
    if (finger_) finger_->dispose();
    if (instance.get() == this) instance.reset();
}

}  // namespace game::view::new2Guide
