#pragma once
#include "client/com/view/Clickable.h"
#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "engine/signal/Signal.h"
#include "engine/ui/DragData.h"

namespace com::dragDrop {

// A view showing one picture, with its own drag data and three signals; with the drag flag, a move of a
// touch on it starts a drag of its picture centred on the finger.
class DragSource : public com::view::Clickable {
public:
    explicit DragSource(engine::Ptr<engine::Texture> texture = nullptr, bool dragable = true);
    ~DragSource() override;

    void inits(engine::Ptr<engine::Texture> texture, bool dragable = true);
    const engine::Ptr<engine::DragData>& data() const { return data_; }

    engine::Signal<DragSource&> onDragStart, onDragComplete, onChange;
    void onDragStartHandler(engine::Delegate<DragSource&> listener) { onDragStart.add(std::move(listener)); }
    void onDragCompletedHandler(engine::Delegate<DragSource&> listener) {
        onDragComplete.add(std::move(listener));
    }

    int dragTouchId() const { return touchId_; }
    const engine::Ptr<engine::Image>& image() const { return image_; }

    // Forgets every listener and the data, and takes the source off its parent (not disposed).
    void remove();
    void dispose() override;

protected:
    engine::Ptr<engine::Texture> texture_;

private:
    void onTouch(engine::TouchEvent& event);
    void removeOwnListeners();

    engine::Ptr<engine::Image> image_;
    engine::Ptr<engine::DragData> data_ = std::make_shared<engine::DragData>();
    int touchId_ = -1;
    engine::Connection touch_, start_, complete_;
};

}  // namespace com::dragDrop
