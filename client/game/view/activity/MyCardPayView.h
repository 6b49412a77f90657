#pragma once
#include "client/game/view/viewBase/ActivityLayouts.h"

namespace game::view::activity {

// The prepaid-card form: hands the card number and password to the account service's card payment,
// which removes the form when the payment succeeds.
class MyCardPayView : public viewBase::UiMyCardPayBase {
public:
    void init() override;
    void addListenerHandler() override;
    void show() override;

private:
    void onOk(engine::Event& event);
};

}  // namespace game::view::activity
