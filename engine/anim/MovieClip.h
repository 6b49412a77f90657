#pragma once
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Image.h"

namespace engine {

// An image that shows a sequence of textures at a frame rate when added to a Juggler. Each frame may
// have its own duration. "complete" is dispatched each time the last frame has run its time; a looping
// clip starts over, a non-looping one stays on its last frame (and stays on the juggler). A disposed
// clip is dropped by the juggler. Frame textures keep the clip's size, as Image::setTexture does.
class MovieClip : public Image, public IAnimatable {
public:
    // Throws for an empty list, a null texture or a frame rate <= 0.
    explicit MovieClip(const std::vector<Ptr<Texture>>& frames, float fps = 12);

    // Duration <= 0 uses 1 / fps.
    void addFrame(Ptr<Texture> texture, double duration = -1);
    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int frame);
    double frameDuration(int frame) const;
    float fps() const { return fps_; }
    // Sets every frame's duration to 1 / fps.
    void setFps(float fps);
    double totalTime() const;
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return playing_; }
    // A non-looping clip that reached its end.
    bool isFinished() const;

    void advanceTime(double seconds) override;

private:
    struct Frame {
        Ptr<Texture> texture;
        double duration;
    };
    void show(int frame);

    std::vector<Frame> frames_;
    float fps_;
    int current_ = 0;
    double time_ = 0;  // within the whole sequence
    bool loop_ = true;
    bool playing_ = true;
};

}  // namespace engine
