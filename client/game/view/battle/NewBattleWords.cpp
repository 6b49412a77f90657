/*
 * Plays a story dialogue over the battle, one line at a time, and calls back once after the last.
 * show loads the lines, showLine places the speaker and starts the caption, the frame clock types
 * it, and a tap either completes the caption or moves on. complete_ links the last two: a tap sets
 * it to ask for the full text, and typing sets it when the text is out. Running out of lines leads
 * to end, which disposes the view before reporting.
 */
#include "client/game/view/battle/NewBattleWords.h"

#include <algorithm>

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/fight/FieldAssets.h"
#include "client/game/manager/BattleAssets.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Quad.h"

namespace game::view::battle {

using game::common::Constants;

namespace {

// The width and height the words are laid out on.
float screenWidth() {
    // The full screen size counts from a scale of 1 up, if it is set; otherwise the virtual size
    // is used, and 960 stands in while that is unset.
    if (Constants::scale >= 1 && Constants::FullScreenWidth > 0)
        return static_cast<float>(Constants::FullScreenWidth);
    return static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : 960);
}
float screenHeight() {
    if (Constants::scale >= 1 && Constants::FullScreenHeight > 0)
        return static_cast<float>(Constants::FullScreenHeight);
    return static_cast<float>(Constants::virtualHeight > 0 ? Constants::virtualHeight : 640);
}

// The end of the UTF-8 character that starts at `at`.
std::size_t nextChar(const std::string& s, std::size_t at) {
    if (at >= s.size()) return s.size();
    // Continuation bytes have the top bits 10, so they are stepped over: from the start of a
    // three-byte character at 0 the result is 3. Cutting inside a character would hand the text
    // field broken UTF-8.
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    return at;
}
}  // namespace

NewBattleWords::NewBattleWords(std::shared_ptr<game::data::StoryConfigData> dialogData,
                               std::function<void()> onComplement)
    : entry_(std::move(dialogData)), onComplement_(std::move(onComplement)) {}

void NewBattleWords::init() {
    setName("NewBattleWords");
    // The layer covers the screen and lies behind the portrait and the box. Both of those are
    // untouchable, so a tap on them still counts as a tap on the dialogue.
    touchLayer_ = std::make_shared<engine::Quad>(screenWidth(), screenHeight(), engine::Color::fromRGB(0));
    touchLayer_->setAlpha(0.004f);  // takes touches, shows nothing
    addChild(touchLayer_);
    portrait = std::make_shared<engine::Sprite>();
    portrait->setVisible(false);
    portrait->setTouchable(false);
    addChild(portrait);
    box = com::view::Clickable::create<viewBase::NewGuideStoryBase>();
    box->setTouchable(false);
    addChild(box);
    bgButton = box->bgButton;
    nameTxt = box->nameTxt;
    captionTxt = box->captionTxt;
    addClickDuz([this](com::view::Clickable&) { tap(); });
}

std::shared_ptr<game::data::HeroData> NewBattleWords::speaker(const game::data::StoryData& line) {
    // A target of -1 is a line without a speaker, a positive one is a monster id, and the rest
    // name a hero through target_photo.
    if (line.target == -1) return nullptr;
    if (line.target > 0) return game::data::MonsterData::monster.getValue(line.target);
    return game::data::HeroData::hero.getValue(line.target_photo);
}

void NewBattleWords::show() {
    // A repeated call while a line is up, or after the end, must not start the dialogue again.
    if (finished_ || line_) return;
    lines_.clear();
    if (entry_)
        if (const auto* l = game::data::StoryData::dic.find(entry_->id)) lines_ = *l;
    next_ = 0;
    showLine();
}

void NewBattleWords::layoutBox() {
    box->placeSide(right_, screenWidth());
    // The box's lower edge on the screen's.
    box->setY(screenHeight() - (bgButton->y() + bgButton->height()));
}

engine::Ptr<engine::DisplayObject> NewBattleWords::portraitOf(const std::string& halfPhoto) {
    auto assets = game::manager::BattleAssets::instance();
    // A still picture is preferred, and the clip is tried when there is none. A clip that gets no
    // animation is disposed and counts as no portrait.
    if (auto tex = game::fight::FieldAssets::texture(assets.get(), halfPhoto))
        return std::make_shared<engine::Image>(tex);
    // The portraits are clips that breathe.
    if (!assets->getTextureAtlas(halfPhoto)) return nullptr;
    auto clip = spriter::AnimationCreator::instance()->create(halfPhoto, assets);
    clip->play(halfPhoto);
    if (!clip->animation()) {
        clip->dispose();
        return nullptr;
    }
    clip->setTouchable(false);
    return clip;
}

void NewBattleWords::showLine() {
    // Empty entries are skipped, and next_ already points past the line taken. If nothing is left
    // the dialogue ends, which also covers an entry without any lines.
    line_.reset();
    while (next_ < lines_.size() && !line_) line_ = lines_[next_++];
    if (!line_) {
        end();
        return;
    }
    right_ = line_->pos == 2;
    complete_ = false;
    typing_ = false;
    typed_ = 0;
    // A start still pending from the previous line would otherwise begin typing this one too
    // early.
    if (wait_) wait_->cancel();
    layoutBox();
    portrait->setVisible(false);
    nameTxt->setText("");
    captionTxt->setText("");
    const int side = right_ ? 2 : 1;
    const bool sameSide = side == previousSide_;
    if (auto who = speaker(*line_)) {
        auto show = game::data::RoleShow::hash.getValue(who->show);
        auto picture = show ? portraitOf(show->half_photo) : nullptr;
        if (picture) {
            const float W = screenWidth();
            portrait->removeChildren(0, -1, true);
            portrait->setScaleX(1);
            portrait->addChild(picture);
            const auto b = picture->getBounds(portrait.get());
            // Moves the picture so that its left edge and lower edge meet the portrait's origin.
            // Bounds of x -40, y -300 and height 300 shift it 40 to the right and leave y as it
            // was. Mirroring and placing then work from that corner.
            picture->setPosition(picture->x() - b.x, picture->y() - b.y - b.height);
            const float pw = b.width;
            portrait->setY(kPortraitBottom + box->y());
            portrait->setScaleX(right_ ? 1.f : -1.f);
            // Flush with the speaker's edge (a mirrored portrait is drawn to the left of its x).
            const float home = right_ ? W - pw : pw;
            // With a width of 960 and a portrait 300 wide, the right side slides from 960 to 660.
            // The left side slides from 0 to 300, and as it is mirrored it ends up covering 0 to
            // 300.
            const float outside = right_ ? W : 0;
            portrait->setVisible(true);
            nameTxt->setText(who->name);
            auto& juggler = com::view::ViewRuntime::juggler();
            juggler.removeTweens(portrait.get());
            if (sameSide || !com::view::ViewRuntime::hasJuggler()) {
                portrait->setX(home);
            } else {
                portrait->setX(outside);
                engine::TweenOptions o;
                o.properties = {{"x", home}};
                o.transition = "easeOutBack";
                tween(portrait, kSlideSeconds, o);
            }
        }
    }
    previousSide_ = side;
    // A change of side delays the text for the slide; a line on the same side starts with no
    // delay.
    const double delay = sameSide ? 0 : kTypeDelay;
    if (!com::view::ViewRuntime::hasJuggler()) {
        startTyping();
        return;
    }
    std::weak_ptr<NewBattleWords> weak = std::static_pointer_cast<NewBattleWords>(shared_from_this());
    wait_ = com::view::ViewRuntime::juggler().delayCall(
        shared_from_this(),
        [weak] {
            if (auto self = weak.lock(); self && !self->isDisposed()) self->startTyping();
        },
        delay);
}

void NewBattleWords::startTyping() {
    typing_ = true;
    typed_ = 0;
    addToFrameClock();
    // Shows the first character without waiting for a frame. An empty caption, or one tapped
    // during the delay, is completed by this same call.
    advanceTime(0);
}

void NewBattleWords::advanceTime(double) {
    if (!typing_ || !line_) return;
    const auto& caption = line_->caption;
    // One character is added per call, whatever time has passed, so the typing speed follows the
    // frame rate. Once complete_ is set the rest appears in one step.
    typed_ = complete_ ? caption.size() : nextChar(caption, typed_);
    captionTxt->setText(caption.substr(0, typed_));
    if (typed_ >= caption.size()) {
        complete_ = true;
        typing_ = false;
        removeFromFrameClock();
    }
}

void NewBattleWords::tap() {
    if (finished_) return;
    // The first tap only sets the flag, and the next advance writes the full caption. A tap after
    // that goes to the next line.
    if (!complete_) {
        complete_ = true;
        return;
    }
    showLine();
}

void NewBattleWords::end() {
    if (finished_) return;
    finished_ = true;
    typing_ = false;
    if (wait_) wait_->cancel();
    removeFromFrameClock();
    // The callback is taken out and called last, when the view is already disposed, so it can open
    // what follows. keep holds the object until then, since dispose may release the last other
    // reference.
    auto done = std::move(onComplement_);
    onComplement_ = nullptr;
    auto keep = shared_from_this();
    dispose();
    if (done) done();
}

void NewBattleWords::dispose() {
    // The pending start and the slide both live on the juggler, so they are stopped before the
    // base class disposes the view.
    if (wait_) wait_->cancel();
    if (com::view::ViewRuntime::hasJuggler() && portrait)
        com::view::ViewRuntime::juggler().removeTweens(portrait.get());
    View::dispose();
}

}  // namespace game::view::battle
