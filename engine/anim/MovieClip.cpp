/*
 * Plays a list of timed textures by keeping one clock, time_, that runs over the whole sequence.
 * advanceTime moves that clock, finds the frame whose span contains it and swaps the texture only
 * when the frame changes. Jumping to a frame works the other way round and derives the clock from
 * the durations before it.
 */
#include "engine/anim/MovieClip.h"

#include <cmath>
#include <numeric>
#include <string>

#include "engine/core/Error.h"
#include "engine/display/Describe.h"

namespace engine {
namespace {
// Runs in the constructor's initializer list, so an empty list throws before front() is read for
// the Image base.
Ptr<Texture> firstOf(const std::vector<Ptr<Texture>>& frames) {
    if (frames.empty()) throw Error("movie clip: no frames");
    return frames.front();
}
}  // namespace

MovieClip::MovieClip(const std::vector<Ptr<Texture>>& frames, float fps) : Image(firstOf(frames)), fps_(fps) {
    // The negated comparison also rejects NaN, which fps <= 0 would let through.
    if (!(fps > 0)) throw Error("movie clip: frame rate must be positive");
    for (const auto& f : frames) addFrame(f);
}

void MovieClip::addFrame(Ptr<Texture> texture, double duration) {
    if (!texture) throw Error(describe(*this) + ": frame texture is null");
    frames_.push_back({std::move(texture), duration > 0 ? duration : 1.0 / fps_});
}

double MovieClip::frameDuration(int frame) const {
    if (frame < 0 || frame >= numFrames())
        throw Error(describe(*this) + ": no frame " + std::to_string(frame));
    return frames_[static_cast<std::size_t>(frame)].duration;
}

void MovieClip::setCurrentFrame(int frame) {
    frameDuration(frame);  // range check
    time_ = 0;
    // The clock lands on the start of the frame: frame 3 with durations of 0.1 gives 0.3 seconds.
    for (int i = 0; i < frame; ++i) time_ += frames_[static_cast<std::size_t>(i)].duration;
    show(frame);
}

void MovieClip::setFps(float fps) {
    if (!(fps > 0)) throw Error(describe(*this) + ": frame rate must be positive");
    fps_ = fps;
    for (auto& f : frames_) f.duration = 1.0 / fps;
    // The old time_ was measured in the old durations, so it is rebuilt. The shown frame stays but
    // begins its time again.
    setCurrentFrame(current_);
}

double MovieClip::totalTime() const {
    return std::accumulate(frames_.begin(), frames_.end(), 0.0,
                           [](double s, const Frame& f) { return s + f.duration; });
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

bool MovieClip::isFinished() const {
    return !loop_ && time_ >= totalTime();
}

void MovieClip::show(int frame) {
    current_ = frame;
    setTexture(frames_[static_cast<std::size_t>(frame)].texture);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || seconds <= 0 || isDisposed()) return;
    const double total = totalTime();
    // Reached when looping is switched on after the clip had already run to its end.
    if (loop_ && time_ >= total) time_ = 0;
    if (time_ >= total) return;
    time_ += seconds;
    bool completed = time_ >= total;
    // Looping keeps the overshoot: with a total of 1.0, 0.9 plus 0.3 becomes 0.2. A step spanning
    // several passes still dispatches a single COMPLETE.
    if (completed) time_ = loop_ ? std::fmod(time_, total) : total;
    // Find the frame that holds the current time.
    int frame = 0;
    double end = frames_[0].duration;
    // Stopping at the last index keeps a clip whose time equals the total on its final frame.
    while (frame < numFrames() - 1 && time_ >= end)
        end += frames_[static_cast<std::size_t>(++frame)].duration;
    if (frame != current_) show(frame);
    // Comes last so that a handler can call stop() or setCurrentFrame() without its change being
    // overwritten here.
    if (completed) dispatchEventWith(Event::COMPLETE);
}

}  // namespace engine
