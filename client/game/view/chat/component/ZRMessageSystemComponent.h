#pragma once
#include <deque>

#include "client/game/managers/ZRMessageInfo.h"
#include "client/game/view/viewBase/ZRUIMessageNoticeBase.h"

namespace game::view::chat::component {

// The system marquee: announcements one after another; those that arrive while the game loads wait
// until the town shows (checkMsg).
class ZRMessageSystemComponent : public viewBase::ZRUIMessageNoticeBase {
public:
    ZRMessageSystemComponent();
    static void open(const managers::ZRMessageInfo& msg);
    static void checkMsg();
    static void close();
    static engine::Ptr<ZRMessageSystemComponent> notice() { return notice_; }
    void initMessage(const managers::ZRMessageInfo& msg);
    // The text an announcement shows (escaped runs).
    static std::string compose(const managers::ZRMessageInfo& msg);

    // Announcements waiting for the town, oldest first; they belong to the device and outlive a
    // logout.
    inline static std::deque<managers::ZRMessageInfo> messages;

private:
    static void make();
    static void showNext();
    inline static engine::Ptr<ZRMessageSystemComponent> notice_;
};

}  // namespace game::view::chat::component
