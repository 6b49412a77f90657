#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/app/Application.h"
#include "engine/core/Ptr.h"
#include "engine/signal/ScopedConnection.h"

class Game;

namespace engine {
class FocusManager;
}

// Installs the process-wide handlers (uncaught errors, activation, deactivation, exit, keys), shows the
// edition's logo, makes the root view Game on the engine's stage, starts it and restores the sound
// switches.
class Main {
public:
    // Calls into parts of the client built later; a hook that is not set does nothing.
    struct Hooks {
        std::function<void()> ping;                           // ping of the connection controller
        std::function<bool()> takeBuyDiamondSuccess;          // reads and clears the credited-purchase flag
        std::function<void(const std::string&)> showMessage;  // the message dialog with a text
        std::function<void()> goodsAutoTest;                  // toggles and steps the automatic orb test
    };
    inline static Hooks hooks;

    explicit Main(engine::Application& app);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // The arrival on the native stage.
    void addedToStage();
    // The asset and storage folders, the HTTP client and the device kind of the running app; the entry
    // class runs it before its session request, Main again (once is enough).
    static void attachPlatform(engine::Application& app);

    const engine::Ptr<Game>& game() const { return game_; }
    engine::FocusManager* focus() const { return focus_.get(); }
    engine::Application& app() { return app_; }
    // The running Main, or null.
    static Main* current() { return current_; }

    // The handlers, public so that tests drive them as the runtime would.
    void onActivate();
    void onDeactivate();
    void onExiting();
    void onKey(const engine::AppKeyEvent& key);

private:
    void wireServices();
    void rootCreated();
    void showLogo();

    engine::Application& app_;
    engine::Ptr<Game> game_;
    std::vector<engine::ScopedConnection> connections_;
    // Advances the sound channels of the app's audio engine on the frame clock (ends finished sounds).
    engine::Ptr<engine::IAnimatable> soundClock_;
    // The keyboard focus of the stage: typed text and keys reach the focused input field.
    std::unique_ptr<engine::FocusManager> focus_;
    bool onStage_ = false;
    inline static Main* current_ = nullptr;
};
