/*
 * Plays skeletal animations by moving one image per timeline. play picks an animation and forces a
 * first update; after that advanceTime feeds elapsed time to update, which runs due callbacks,
 * calls changeKey when the mainline segment is over, and lets interpolate blend the pieces between
 * timeline keys. changeKey also handles the end of the animation and has placeKey set the pieces
 * of the new key. Callbacks and completion listeners may stop, restart or dispose the clip, so
 * state is tested again after they run.
 */
#include "client/spriter/SpriterClip.h"

#include <algorithm>

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Error.h"

namespace spriter {

namespace {

// Brought once into [-180, 180].
double wrapDegrees(double a) {
    // One step is enough for the difference of two angles in [-180, 180]: 340 becomes -20.
    if (a > 180) return a - 360;
    if (a < -180) return a + 360;
    return a;
}

}  // namespace

SpriterClip::SpriterClip(std::shared_ptr<const core::AnimationMap> animations,
                         engine::Ptr<engine::TextureAtlas> textureAtlas)
    : animations_(std::move(animations)), textureAtlas_(std::move(textureAtlas)) {
    setTouchable(false);
}

SpriterClip::~SpriterClip() = default;

// An unknown name or an animation without mainline keys leaves the current one running. A
// frameIndex_ of -1 makes changeKey search from the first key, so a startPosition inside the
// animation finds its own segment.
void SpriterClip::play(const std::string& name, double startPosition, bool clearCallbacks) {
    if (!animations_) return;
    auto it = animations_->find(name);
    if (it == animations_->end() || !it->second || !it->second->mainline ||
        it->second->mainline->keys.empty())
        return;
    animation_ = it->second;
    position_ = startPosition;
    if (clearCallbacks) callbackList_.clear();
    isPlaying_ = true;
    frameIndex_ = -1;
    const auto& keys = animation_->mainline->keys;
    frame_ = keys[0];
    nextFrame_ = keys.size() > 1 ? keys[1] : nullptr;
    update(0, true);
}

// Seconds become whole milliseconds, the unit of position_ and key times: 0.0167 gives 16.
void SpriterClip::advanceTime(double seconds) {
    update(static_cast<double>(static_cast<std::int64_t>(seconds * 1000)), false);
}

// Without a next key, or with one at time 0, the segment runs to the animation's length. The flag
// caps a key at 1200 to a length of 1000.
double SpriterClip::segmentEnd(bool lengthWhenBeyond) const {
    const double length = animation_->length;
    if (!nextFrame_ || nextFrame_->time == 0) return length;
    if (lengthWhenBeyond && nextFrame_->time > length) return length;
    return nextFrame_->time;
}

void SpriterClip::update(double elapsed, bool forceNextFrame) {
    if (!isPlaying_ || !animation_) return;
    // Listeners and callbacks may drop the last holder of the clip.
    auto self = weak_from_this().lock();
    position_ += elapsed * game::common::Constants::speed;
    if (!callbackList_.empty() && !runCallbacks()) return;
    if (!animation_) return;

    const double end = segmentEnd(true);
    const int keyCount = static_cast<int>(animation_->mainline->keys.size());
    // With keys at 0, 400 and 1000, position 450 at index 0 is past 400 and changes key. At index
    // keyCount - 2, the last segment, passing its end is not enough; the length must be passed.
    const bool change = position_ == 0 || frameIndex_ == -1 ||
                        (position_ > end && frameIndex_ != keyCount - 2) || position_ > animation_->length ||
                        forceNextFrame;
    if (change && !changeKey()) return;
    if (position_ < (change ? segmentEnd(false) : end)) interpolate();
}

bool SpriterClip::runCallbacks() {
    const auto due = callbackList_;  // added while running: first considered at the next update
    // Goes from the latest added to the earliest. A repeating callback stays marked as called
    // until changeKey clears the mark at the end of a round.
    for (auto it = due.rbegin(); it != due.rend(); ++it) {
        const auto& cb = *it;
        if (cb->removed || cb->called || cb->time > position_) continue;
        if (cb->addOnce) {
            cb->removed = true;
            std::erase(callbackList_, cb);
        } else {
            cb->called = true;
        }
        if (cb->call) cb->call();
        if (isDisposed()) return false;
    }
    return true;
}

bool SpriterClip::changeKey() {
    const auto& keys = animation_->mainline->keys;
    const int k = static_cast<int>(keys.size());
    if (frameIndex_ < k - 2) {
        // Goes forward to the first key not before position_, at most the last but one, then back
        // one if that key is still ahead. Keys 0, 400, 700, 1000 at position 450: i reaches 2, 700
        // is ahead, so the index is 1.
        int i = std::max(frameIndex_, 0);
        while (i < k - 2 && keys[i]->time < position_) ++i;
        if (keys[i]->time > position_ && i > 0) --i;
        frameIndex_ = i;
    } else {
        frameIndex_ = 0;
    }

    if (position_ > animation_->length) {
        // The overshoot is dropped: 1012 of 1000 restarts at 0, not 12. position_ and isPlaying_
        // are set before the dispatch, so that a play call from a listener is not overwritten.
        position_ = 0;
        for (auto& cb : callbackList_) cb->called = false;
        if (animation_->looping) {
            frameIndex_ = 0;
        } else {
            isPlaying_ = false;
        }
        animationComplete.dispatch(*this);
        if (isDisposed() || !isPlaying_ || !animation_) return false;
    }

    const auto& current = animation_->mainline->keys;  // a listener may have started another animation
    if (current.empty()) return false;
    frameIndex_ = std::clamp(frameIndex_, 0, static_cast<int>(current.size()) - 1);
    frame_ = current[frameIndex_];
    nextFrame_ = frameIndex_ + 1 < static_cast<int>(current.size()) ? current[frameIndex_ + 1] : nullptr;

    std::string names;
    for (const auto& image : childImages_) names += image->name() + "|";
    const bool keep = !childImages_.empty() && names == nameHash_ && !nameHash_.empty();
    // Removed images stay in imagesByTimeline_, so placeKey can add the same ones again with their
    // swapped textures.
    if (!keep) removeChildren();
    if (!childImages_.empty()) nameHash_ = names;

    placeKey();
    return true;
}

const core::Timeline* SpriterClip::timelineAt(std::int32_t index) const {
    const auto& list = animation_->timelineList;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size()) || !list[index]) return nullptr;
    return list[index].get();
}

// Keeps one image per timeline id, reused across the clip's animations. Its name stays that of the
// piece it was made for, and the swap methods match on that name.
SpriterClip::TimelineImage* SpriterClip::imageFor(const core::Timeline& timeline,
                                                  const std::string& pieceName, bool make) {
    if (auto it = imagesByTimeline_.find(timeline.id); it != imagesByTimeline_.end()) return &it->second;
    if (!make) return nullptr;
    auto texture = getTexture(pieceName);
    if (!texture) return nullptr;
    auto image = std::make_shared<engine::Image>(texture);
    image->setName(pieceName);
    auto& slot = imagesByTimeline_[timeline.id];
    slot.image = std::move(image);
    slot.recorded = texture;
    return &slot;
}

void SpriterClip::placeKey() {
    childImages_.clear();
    const auto refs = frame_->refs;  // kept: a placement never outlives its list
    if (!refs) return;
    for (const auto& ref : *refs) {
        if (!ref) continue;
        const core::Timeline* timeline = timelineAt(ref->timeline);
        if (!timeline || timeline->keys.empty()) continue;
        if (ref->key < 0 || ref->key >= static_cast<std::int32_t>(timeline->keys.size())) continue;
        const core::TimelineKey& key = *timeline->keys[ref->key];
        if (key.pieceName.empty()) continue;
        auto texture = getTexture(key.pieceName);
        if (!texture) continue;
        TimelineImage* slot = imageFor(*timeline, key.pieceName, true);
        if (!slot) continue;
        const auto& image = slot->image;
        childImages_.push_back(image);
        if (image->parent() != this) addChild(image);
        // Compares with recorded rather than the image's own texture, so a weapon put on by
        // swapPieceByTex survives key changes while the key resolves to the same atlas texture.
        if (texture != slot->recorded) {
            image->setTexture(texture);
            image->readjustSize();
            slot->recorded = texture;
        }
        image->setPivotX(static_cast<float>(key.pixelPivotX));
        image->setPivotY(static_cast<float>(key.pixelPivotY));
        image->setX(static_cast<float>(key.x));
        // Key y points up and display y points down, hence the sign.
        image->setY(static_cast<float>(-key.y));
        image->setScaleX(static_cast<float>(key.scaleX));
        image->setScaleY(static_cast<float>(key.scaleY));
        image->setRotation(static_cast<float>(wrapDegrees(key.angle) * DEG_TO_RAD));
    }
}

void SpriterClip::interpolate() {
    const auto refs = frame_ ? frame_->refs : nullptr;
    if (!refs) return;
    const double length = animation_->length;
    for (const auto& ref : *refs) {
        if (!ref) continue;
        const core::Timeline* timeline = timelineAt(ref->timeline);
        if (!timeline || timeline->keys.empty()) continue;
        const core::TimelineKey* from = nullptr;
        const core::TimelineKey* to = nullptr;
        // Needs the keys in ascending time. Past the last key, the target is the first key,
        // reached at the animation's length. Keys at 0 and 600, length 1000, position 700: t is
        // 100 / 400 = 0.25, so x going from 40 to 0 is 30.
        for (const auto& k : timeline->keys) {
            if (k->time <= position_) {
                from = k.get();
            } else {
                to = k.get();
                break;
            }
        }
        if (!from) continue;
        double toTime = to ? to->time : length;
        if (!to) to = timeline->keys.front().get();
        const double span = toTime - from->time;
        const double t = span > 0 ? (position_ - from->time) / span : 0;

        TimelineImage* slot = imageFor(*timeline, from->pieceName, !from->pieceName.empty());
        if (!slot) continue;
        engine::DisplayObject& image = *slot->image;
        auto lerp = [t](double a, double b) { return static_cast<float>(a + (b - a) * t); };
        // The display pivot is the pixel pivot (the fractions would place the piece in the wrong spot).
        if (from->pixelPivotX != to->pixelPivotX) image.setPivotX(lerp(from->pixelPivotX, to->pixelPivotX));
        if (from->pixelPivotY != to->pixelPivotY) image.setPivotY(lerp(from->pixelPivotY, to->pixelPivotY));
        if (from->x != to->x) image.setX(lerp(from->x, to->x));
        if (from->y != to->y) image.setY(-lerp(from->y, to->y));
        if (from->scaleX != to->scaleX) image.setScaleX(lerp(from->scaleX, to->scaleX));
        if (from->scaleY != to->scaleY) image.setScaleY(lerp(from->scaleY, to->scaleY));
        // placeKey does not set alpha, so the result is compared with the image and not just
        // between the two keys.
        const float alpha = lerp(from->alpha, to->alpha);
        if (alpha != image.alpha()) image.setAlpha(alpha);
        if (from->angle != to->angle) {
            // Turns the short way: from 170 to -170 the difference of -340 becomes 20, and halfway
            // the angle is 180.
            const double d = wrapDegrees(to->angle - from->angle);
            image.setRotation(static_cast<float>((from->angle + d * t) * DEG_TO_RAD));
        }
    }
}

void SpriterClip::addCallback(std::function<void()> callback, std::int32_t time, bool addOnce) {
    if (!animation_) throw engine::Error("SpriterClip.addCallback: no animation was played");
    auto cb = std::make_shared<Callback>();
    cb->call = std::move(callback);
    // Capped so that it can come due: 5000 in an animation of 1000 becomes 1000, and update runs
    // callbacks before changeKey sets position_ back to 0.
    cb->time = std::min(time, animation_->length);
    cb->addOnce = addOnce;
    callbackList_.push_back(std::move(cb));
}

engine::Ptr<engine::Texture> SpriterClip::getTexture(const std::string& pieceName) {
    if (auto it = texturesByName_.find(pieceName); it != texturesByName_.end()) return it->second;
    if (!textureAtlas_) return nullptr;
    auto texture = textureAtlas_->getTexture(pieceName);
    // Falls back to the first of the atlas's textures for the name. Only hits are cached, so a
    // missing name is looked up again on each call.
    if (!texture) {
        auto list = textureAtlas_->getTextures(pieceName);
        if (list.empty()) return nullptr;
        texture = list.front();
    }
    texturesByName_.emplace(pieceName, texture);
    return texture;
}

// Reaches only images already made; a null texture changes nothing. recorded keeps the atlas
// texture, the mark placeKey compares with.
void SpriterClip::swapPieceByTex(const std::string& pieceName, const engine::Ptr<engine::Texture>& texture) {
    if (!texture) return;
    for (auto& [id, slot] : imagesByTimeline_)
        if (slot.image->name() == pieceName) {
            slot.image->setTexture(texture);
            slot.image->readjustSize();
        }
}

void SpriterClip::unswapPiece(const std::string& pieceName) {
    auto texture = getTexture(pieceName);
    if (!texture) return;
    for (auto& [id, slot] : imagesByTimeline_)
        if (slot.image->name() == pieceName) {
            slot.image->setTexture(texture);
            slot.image->readjustSize();
            // Brings the mark in line with the image, so placeKey sees no change for this piece.
            slot.recorded = texture;
        }
}

engine::Ptr<engine::Image> SpriterClip::imageOfTimeline(const std::string& timelineId) const {
    auto it = imagesByTimeline_.find(timelineId);
    return it == imagesByTimeline_.end() ? nullptr : it->second.image;
}

void SpriterClip::dispose() {
    if (isDisposed()) return;
    auto self = weak_from_this().lock();
    // The map also holds images that removeChildren has taken off the clip, so disposal goes
    // through it and not through the child list.
    for (auto& [id, slot] : imagesByTimeline_) {
        slot.image->removeFromParent();
        slot.image->dispose();
    }
    imagesByTimeline_.clear();
    childImages_.clear();
    isPlaying_ = false;
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().remove(this);
    animations_.reset();
    animationComplete.removeAll();
    callbackList_.clear();
    removeFromParent();
    engine::Sprite::dispose();
}

}  // namespace spriter
