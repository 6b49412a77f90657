/*
 * Collects the two card fields and passes them to the payment service once both are filled in. The
 * cancel button also serves as the dialog's close button.
 */
#include "client/game/view/activity/MyCardPayView.h"

#include "client/sdk/DAndroidHttpServer.h"

namespace game::view::activity {

void MyCardPayView::init() {
    setName("MyCardPayView");
    btn_ok->setText(getLangue("OK"));
    btn_cancel->setText(getLangue("CANCEL"));
    _closeButton = btn_cancel;
    clickBackroundClose();
}

void MyCardPayView::addListenerHandler() {
    UiMyCardPayBase::addListenerHandler();
    addViewListener(btn_ok, engine::Event::TRIGGERED, delegate(&MyCardPayView::onOk));
}

void MyCardPayView::show() {
    setToCenter();
}

void MyCardPayView::onOk(engine::Event&) {
    const std::string number = txt_input1->text(), pin = txt_input2->text();
    // One empty field is enough to stop; the form stays open and keeps what was typed in the
    // other.
    if (number.empty() || pin.empty()) {
        addTips("input_mycard");
        return;
    }
    sdk::DAndroidHttpServer::getInstance()->pay_MyCard1(number, pin);
}

}  // namespace game::view::activity
