#pragma once
#include <any>
#include <string>

#include "client/com/scene/IScene.h"
#include "client/com/view/INewGuideView.h"
#include "client/com/view/IViewGuideView.h"
#include "client/com/view/View.h"

namespace com::scene {

// The base of every scene. Input arrives through the data setter, after init and before show.
class BaseScene : public com::view::View,
                  public IScene,
                  public com::view::INewGuideView,
                  public com::view::IViewGuideView {
public:
    BaseScene() : View(true) {}

    void setData(const std::any&) override {}
    std::any data() const override { return {}; }
    void removeSceneFromParent(bool dispose = false) override { removeFromParent(dispose); }
    // Makes the scene-swap clip "loadingzhouyou" and plays it; it is not added to the display.
    void showSwap() override;
    void dispose() override;

    // The path walk; a platform button found this way calls guideBtnClick on its next "triggered".
    engine::Ptr<engine::DisplayObject> getGuideDisplay(const std::string& key) override;
    virtual void guideBtnClick(const engine::Ptr<engine::DisplayObject>&) {}
    void executeGuideDuz(const std::string&) override {}
    void setGuideTouchable(bool value) override { setTouchable(value); }
    std::any getViewGuideDisplay(const std::string&) override { return {}; }
    void executeViewGuideDuz(const std::string&) override {}

    engine::Ptr<engine::DisplayObject> swapAnimation;
};

}  // namespace com::scene
