#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "client/game/scene/LoadingScene.h"

namespace game::scene {

// Fetches a new app package through the package-update extension and shows its progress; offers only
// retry or exit. Editions that update through a store never come here.
class UpdateGameScene : public LoadingScene {
public:
    // Facts of the device and the clock; unset hooks ask the running app.
    struct Hooks {
        std::function<bool()> networkAvailable;
        std::function<bool()> onWifi;
        std::function<double()> now;  // milliseconds
    };
    inline static Hooks hooks;

    // The received and total megabytes with one decimal: "3.5M/10.0M".
    static std::string detailText(std::int64_t received, std::int64_t total);
    // The text after the last "/".
    static std::string fileName(const std::string& url);

    void init() override;
    void setData(const std::any& data) override;
    void show() override;
    // The shown percentage with its detail text.
    void showPercent(int value, const std::string& detail);

    const std::string& url() const { return url_; }
    std::int64_t currK() const { return curr_k; }

private:
    void startUpdate();
    void onExtension(engine::Event& e);
    bool network() const;
    bool wifi() const;
    double now() const;

    std::string url_;
    std::int64_t last_prossId = 0;
    std::int64_t total_k = 0;
    std::int64_t curr_k = 0;
    double time = 0;
};

}  // namespace game::scene
