#pragma once
#include <string>

#include "client/GameStartAndroidBase.h"
#include "client/com/net/ServerSettings.h"

// The entry class of the Google Play edition in English: fixes the edition's settings, then starts as
// every Android edition does; on the hand-over it asks the account service for a session first.
class GameStartGoogle_En : public GameStartAndroidBase {
public:
    // The addresses of the edition's services and game server (the settings file, or the defaults).
    inline static com::net::ServerSettings settings;

    explicit GameStartGoogle_En(engine::Application& app);
    // Writes the edition's settings (the constructor does it first; the launcher needs them earlier).
    static void editionSettings();

protected:
    void changeYingxiong() override;

private:
    static engine::Application& applyEdition(engine::Application& app);
};
