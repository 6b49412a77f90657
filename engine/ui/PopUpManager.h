#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/signal/ScopedConnection.h"

namespace engine {

// Pop-ups over everything else of one root container (usually the stage): they live in a layer that is
// kept the root's top child. A modal pop-up gets a translucent overlay under it that covers the stage and
// catches every touch meant for what lies below. A pop-up taken off by other code loses its overlay too.
class PopUpManager {
public:
    explicit PopUpManager(DisplayObjectContainer& root);
    ~PopUpManager();
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    std::uint32_t overlayColor = 0x000000;
    float overlayAlpha = 0.5f;
    // Makes the modal overlays instead of the colour and alpha (sized to the stage by the manager).
    std::function<Ptr<DisplayObject>()> overlayFactory;

    // A pop-up added again moves to the top.
    void addPopUp(const Ptr<DisplayObject>& popUp, bool modal = true, bool centered = true);
    void removePopUp(const DisplayObject* popUp, bool dispose = false);
    void removeAllPopUps(bool dispose = false);
    bool isPopUp(const DisplayObject* object) const;
    bool isModal(const DisplayObject* popUp) const;
    // Centres the pop-up's bounds on the stage (on the root's bounds off the stage).
    void centerPopUp(DisplayObject& popUp);
    std::size_t numPopUps() const { return entries_.size(); }
    const Ptr<Sprite>& layer() const { return layer_; }

private:
    struct Entry {
        Ptr<DisplayObject> popUp;
        Ptr<DisplayObject> overlay;
        ScopedConnection removed;
    };
    void raiseLayer();
    void dropEntry(std::size_t i, bool removePopUp, bool dispose);
    Rectangle area() const;

    Ptr<Sprite> layer_;
    std::vector<Entry> entries_;
    ScopedConnection rootAdded_;
};

}  // namespace engine
