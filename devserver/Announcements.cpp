#include "devserver/Announcements.h"

#include "client/game/net/data/s/SChat.h"
#include "devserver/Exchange.h"
#include "devserver/Player.h"
#include "devserver/Services.h"
#include "devserver/SocialService.h"

namespace devserver {

using namespace game::net::data;

namespace {
// The client colours a system line around the sender's name, so the name stands in the text.
s::SChat line(const std::string& name, const std::string& content) {
    s::SChat m;
    m.type = 3;
    m.id = 0;
    m.name = name;
    m.content = content;
    m.attr = 0;
    return m;
}
}  // namespace

const std::vector<std::string>& Announcements::schedule() {
    static const std::vector<std::string> lines = {
        // Each fits one row of the chat, which cuts longer lines at any letter.
        "Herald: welcome to the demo realm!",
        "Herald: win arena fights to rank up.",
        "Herald: the crypt drops rare stones.",
        "Herald: the lucky-star wheel is refilled.",
    };
    return lines;
}

void Announcements::due(Exchange& ex, Player& p) {
    const int now = Services::now();
    if (p.announcedAt != 0 && now - p.announcedAt < IntervalSeconds) return;
    const auto& lines = schedule();
    ex.send(line(Herald, lines[static_cast<std::size_t>(p.announcements++) % lines.size()]));
    p.announcedAt = now;
}

void Announcements::broadcast(Exchange& ex, const std::string& name, const std::string& content) {
    ex.broadcast(line(name, content));
}

void Announcements::firstArenaWin(Exchange& ex, const Player& p) {
    const std::string name = SocialService::displayName(p);
    broadcast(ex, name, name + " has won a first arena fight!");
}

}  // namespace devserver
