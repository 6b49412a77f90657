#pragma once
#include "client/game/view/viewBase/NoticeDlgBase.h"
#include "engine/ui/ScrollText.h"

namespace game::dialog {

// The server's notice board: asks for the notices at each opening and shows their texts run together
// in one scrolling text. Opening it marks the notices read (hasNotice, bus "22").
class NoticeDlg : public view::viewBase::NoticeDlgBase {
public:
    void init() override;
    void addListenerHandler() override;
    void show() override;

    const engine::Ptr<engine::ScrollText>& scrollText() const { return scroll_; }

private:
    void onNotice(engine::Event& event);
    void onCloseClick(engine::Event& event);

    engine::Ptr<engine::ScrollText> scroll_;
};

}  // namespace game::dialog
