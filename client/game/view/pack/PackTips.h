#pragma once
#include <any>

#include "client/game/dialog/ResignDlg.h"
#include "engine/signal/Signal.h"

namespace game::view::pack {

// The bag's row confirmation: the question box without its open tween, whose OK fires `onOk` before it
// closes.
class PackTips : public dialog::ResignDlg {
public:
    PackTips();

    engine::Signal<> onOk;
    void setData(const std::any&) {}
    void dispose() override;

protected:
    void onOKButtonClick(engine::Event& event) override;
};

}  // namespace game::view::pack
