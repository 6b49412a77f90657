#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/spriter/core/Animation.h"
#include "engine/anim/IAnimatable.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/signal/Signal.h"

namespace spriter {

// Plays one animation of an animation map at a time, drawing its pieces as images of one atlas. Clip time
// is milliseconds of animation time and runs at the battle speed factor (`speed` of Constants).
// Being on the frame clock is separate from playing: `stop` leaves the clip on the clock.
class SpriterClip : public engine::Sprite, public engine::IAnimatable {
public:
    static constexpr double DEG_TO_RAD = 0.017453292519943295;

    struct Callback {
        std::function<void()> call;
        std::int32_t time = 0;
        bool addOnce = true;
        bool called = false;
        bool removed = false;
    };

    SpriterClip(std::shared_ptr<const core::AnimationMap> animations,
                engine::Ptr<engine::TextureAtlas> textureAtlas);
    ~SpriterClip() override;

    // Does nothing for an unknown name, a clip without a map or an animation without mainline keys.
    void play(const std::string& name, double startPosition = 0, bool clearCallbacks = false);
    void stop() { isPlaying_ = false; }
    bool isPlaying() const { return isPlaying_; }

    void advanceTime(double seconds) override;
    // Advances by `elapsed` milliseconds (times the speed factor) and redraws.
    void update(double elapsed = 0, bool forceNextFrame = false);

    // `time` is cut to the current animation's length; throws engine::Error when none is current.
    void addCallback(std::function<void()> callback, std::int32_t time, bool addOnce = true);
    void clearCallbacks() { callbackList_.clear(); }

    // The piece's texture: the first atlas region, in name order, whose name begins with it; cached.
    engine::Ptr<engine::Texture> getTexture(const std::string& pieceName);
    void swapPieceByTex(const std::string& pieceName, const engine::Ptr<engine::Texture>& texture);
    void unswapPiece(const std::string& pieceName);

    void dispose() override;

    // Dispatched with the clip at each end of the animation.
    engine::Signal<SpriterClip&> animationComplete;

    const std::shared_ptr<core::Animation>& animation() const { return animation_; }
    const std::shared_ptr<const core::AnimationMap>& animations() const { return animations_; }
    const engine::Ptr<engine::TextureAtlas>& textureAtlas() const { return textureAtlas_; }
    double position() const { return position_; }
    int frameIndex() const { return frameIndex_; }
    const std::shared_ptr<core::MainlineKey>& frame() const { return frame_; }
    const std::shared_ptr<core::MainlineKey>& nextFrame() const { return nextFrame_; }
    const std::vector<std::shared_ptr<Callback>>& callbackList() const { return callbackList_; }
    const std::vector<engine::Ptr<engine::Image>>& childImages() const { return childImages_; }
    // The image kept for a timeline id, or null.
    engine::Ptr<engine::Image> imageOfTimeline(const std::string& timelineId) const;
    const std::string& nameHash() const { return nameHash_; }

private:
    struct TimelineImage {
        engine::Ptr<engine::Image> image;
        engine::Ptr<engine::Texture> recorded;  // the texture the clip last gave the image
    };

    // Returns false when the clip was disposed meanwhile.
    bool runCallbacks();
    // Returns false when the update must end (stopped at the end, disposed).
    bool changeKey();
    void placeKey();
    void interpolate();
    double segmentEnd(bool lengthWhenBeyond) const;
    const core::Timeline* timelineAt(std::int32_t index) const;
    TimelineImage* imageFor(const core::Timeline& timeline, const std::string& pieceName, bool make);

    std::shared_ptr<const core::AnimationMap> animations_;
    engine::Ptr<engine::TextureAtlas> textureAtlas_;
    std::shared_ptr<core::Animation> animation_;
    double position_ = 0;
    int frameIndex_ = -1;
    std::shared_ptr<core::MainlineKey> frame_;
    std::shared_ptr<core::MainlineKey> nextFrame_;
    std::vector<std::shared_ptr<Callback>> callbackList_;
    std::map<std::string, TimelineImage, std::less<>> imagesByTimeline_;
    std::map<std::string, engine::Ptr<engine::Texture>, std::less<>> texturesByName_;
    std::vector<engine::Ptr<engine::Image>> childImages_;
    std::string nameHash_;
    bool isPlaying_ = false;
};

}  // namespace spriter
