#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/game/managers/ZRDataInfoManager.h"
#include "client/game/managers/ZRMessageInfo.h"

namespace game::net::data::s {
struct SChat;
struct SChatSend;
struct SGet_game_horn;
}  // namespace game::net::data::s

namespace game::managers {

// The chat lines the server pushes, kept per channel within caps after the word filter; starts the
// marquees and hands each line to the open chat panel ("refresh_chat_panel"). Also the horn count push
// and the answer to a chat send.
class ZRMessageInfoManager : public ZRDataInfoManager {
public:
    using Line = std::shared_ptr<ZRMessageInfo>;
    static constexpr int MSG_WORLD = 1;
    static constexpr int MSG_HORN = 2;
    static constexpr int MSG_SYSTEMNOTICE = 3;
    static constexpr int MSG_SOCIETY = 4;
    static constexpr int MSG_ALL = 100;
    static constexpr std::size_t MAX_MSG_NUM = 50;
    static constexpr std::size_t MAX_CHAT_NUM = 100;

    // The holder's store, else one of its own (a client started without the holder).
    static std::shared_ptr<ZRMessageInfoManager> instance();
    // Installs the store's factory in the holder (before it is initialised).
    static void install();

    // Lines of one channel, oldest first.
    static std::vector<Line> getTypeMessages(int type);
    // Lines of every channel but the system one, oldest first.
    static std::vector<Line> getMessages();
    std::vector<Line> getValues() const;
    const std::map<std::string, std::vector<Line>>& getMap() const { return map; }
    static std::size_t capOf(int type);

    // Where the marquees are told of horn and system lines (the chat views install them).
    static inline std::function<void(const Line&)> openHorn, openSystem;
    // Which channel the full chat dialog shows (100 all, 2 horn, 3 system; 0 before it first opens).
    static inline std::function<int()> shownChannel;
    // The app's millisecond clock; steady time since start when unset.
    static inline std::function<double()> clock;

    void clears() override;
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;

    void onChat(const net::data::s::SChat& m);
    void onHorn(const net::data::s::SGet_game_horn& m);
    void onSend(const net::data::s::SChatSend& m);

    std::map<std::string, std::vector<Line>> map;

private:
    std::uint64_t serial_ = 0;
};

}  // namespace game::managers
