#pragma once
#include <memory>
#include <string>

#include "engine/app/Application.h"

class Main;

// The common base of the Android entry classes: records the device code and the device adapter class,
// makes the stage settings and the scale factors on the stage, then hands over to Main.
class GameStartAndroidBase {
public:
    GameStartAndroidBase(engine::Application& app, std::string device, std::string deviceClass);
    virtual ~GameStartAndroidBase();
    GameStartAndroidBase(const GameStartAndroidBase&) = delete;
    GameStartAndroidBase& operator=(const GameStartAndroidBase&) = delete;

    // The arrival on the native stage (once): 24 frames per second, the scale factors, the hand-over.
    void addedToStage();
    // From the launcher: the version number of the downloaded files, then the module's file name.
    void updateVersion(int version);
    void updateSwf(const std::string& fileName);

    Main* main() const { return main_.get(); }

protected:
    // The hand-over step: adds a new Main.
    virtual void changeYingxiong();

    engine::Application& app_;

private:
    std::unique_ptr<Main> main_;
    bool onStage_ = false;
};
