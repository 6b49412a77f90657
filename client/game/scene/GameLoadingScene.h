#pragma once
#include "client/game/scene/LoadingScene.h"

namespace game::scene {

// After a successful login: records the recent servers, loads the game's assets with the progress bar,
// turns automatic re-login on and asks for all player data; the reply leads on to the town.
class GameLoadingScene : public LoadingScene {
public:
    // The folders of the game assets after the guide's portraits, in order.
    static const std::vector<std::string>& assetPaths();

    void init() override;
    void addListenerHandler() override;
    void setRatio(int value);
    // Sends the retrieve-all request (no busy indicator) and removes the busy indicator.
    void sendRetrieveAll();
    bool loaded() const { return loaded_; }

private:
    void startLoading();
    void onReconnected(engine::Event& e);
    bool loaded_ = false;
};

}  // namespace game::scene
