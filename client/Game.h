#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/AccountState.h"
#include "client/com/view/View.h"
#include "engine/signal/Signal.h"
#include "engine/ui/PopUpManager.h"

namespace engine {
class Stage;
class TextField;
}  // namespace engine

// The root view of the display engine: start() builds the managers, registries and the five layers, and
// as an observer of server pushes it keeps currencies, owned items and heroes current while the app runs.
class Game : public com::view::View {
public:
    Game() : View(true) {}
    ~Game() override;

    // The scene that follows the load of the progress-bar animation: the first loading scene. Until the
    // start-up scenes exist a stand-in scene takes its place.
    static com::scene::SceneMgr::SceneClass firstScene;
    // Creates the message controllers (set by the connection layer; nothing before it exists).
    inline static std::function<void()> createControllers;
    // The pop-up manager on the panel layer, while a Game has started.
    static engine::PopUpManager* popUps();

    void start();
    void decompress();
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& notification) override;
    bool started() const { return started_; }

private:
    void onAllGoods(com::mvc::INotification& n);
    void onDelGoods(com::mvc::INotification& n);

    void showStats(engine::Stage& stage);

    bool started_ = false;
    engine::Ptr<engine::TextField> stats_;
    std::unique_ptr<engine::PopUpManager> popUps_;
    engine::Connection resetCode_;
    inline static Game* current_ = nullptr;
};
