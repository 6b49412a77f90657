#pragma once
#include <array>

#include "client/com/dialog/Dialog.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The seven-day sign-in: seven day buttons in a row (each with its chests, lock, title and labels),
// the current day line and the reward list of the selected day.
class LoginRewardDlgBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 900;
    static constexpr float HEIGHT = 520;
    LoginRewardDlgBase();

    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<engine::List> list_award;
    engine::Ptr<engine::TextField> text_currDay;
    engine::Ptr<engine::TextField> text_currDayNum;
    engine::Ptr<engine::TextField> Day;
    std::array<engine::Ptr<engine::Button>, 7> btn_day{};
};

}  // namespace game::view::viewBase
