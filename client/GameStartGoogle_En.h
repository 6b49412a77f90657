#pragma once
#include <functional>
#include <string>

#include "client/GameStartAndroidBase.h"

// The entry class of the Google Play edition in English: fixes the edition's settings, then starts as
// every Android edition does; on the hand-over it asks the account service for a session first.
class GameStartGoogle_En : public GameStartAndroidBase {
public:
    // Hosts of the edition's web services (settings of the edition; only the paths are fixed).
    inline static std::string serviceHost = "http://127.0.0.1:8180";
    inline static std::string pushHost = "http://127.0.0.1:8180";
    // The account service's session request (set by the account web-service client).
    inline static std::function<void()> requestSession;

    explicit GameStartGoogle_En(engine::Application& app);

protected:
    void changeYingxiong() override;

private:
    static engine::Application& applyEdition(engine::Application& app);
};
