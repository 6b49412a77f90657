#pragma once
#include "client/game/managers/ZRMessageInfo.h"
#include "client/game/view/viewBase/ZRUIMessageNoticeBase.h"

namespace game::view::chat::component {

// The horn marquee: each horn line at once, interrupting the one on screen; none while the game loads.
class ZRMessageHornComponent : public viewBase::ZRUIMessageNoticeBase {
public:
    ZRMessageHornComponent();
    static void open(const managers::ZRMessageInfo& msg);
    static void close();
    static engine::Ptr<ZRMessageHornComponent> notice() { return notice_; }
    void initMessage(const managers::ZRMessageInfo& msg);
    // One bold run of the marquees' face at size 32; the text is escaped.
    static std::string fontRun(const std::string& color, const std::string& text);

private:
    inline static engine::Ptr<ZRMessageHornComponent> notice_;
};

}  // namespace game::view::chat::component
