/*
 * Builds two kinds of prompt panel and adds them to the dialog, returning each so that the caller
 * can go on using it. Both take their fixed texts from the language pack, while the caption of the
 * confirmation panel comes from the caller.
 */
#include "client/game/dialog/TipPanelDlg.h"

#include "client/com/langue/Langue.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::dialog {

using com::langue::Langue;

TipPanelDlg::TipPanelDlg() : Dialog(true) {
    clickBackroundClose();
}

engine::Ptr<view::viewBase::TipPanelRechargeBase> TipPanelDlg::createRecharge() {
    auto panel = std::make_shared<view::viewBase::TipPanelRechargeBase>();
    panel->TipCaptionTxt->setText(Langue::getLangue("notDiamendBuy"));
    panel->ButtonNameTxt->setText(Langue::getLangue("Recharge"));
    // The label is the one child that takes no touches, so that it does not catch a tap meant for
    // what lies under it.
    for (const auto& child : panel->children()) child->setTouchable(child != panel->ButtonNameTxt);
    addChild(panel);
    return panel;
}

engine::Ptr<view::viewBase::TipPanelVerifyBase> TipPanelDlg::createVerify(const std::string& caption,
                                                                          Handler okDuz, Handler cancelDuz) {
    auto panel = std::make_shared<view::viewBase::TipPanelVerifyBase>();
    panel->titleTxt->setText(Langue::getLangue("tips_title"));
    panel->captionTxt->setText(caption);
    auto label = [](const engine::Ptr<engine::Button>& button, const std::string& text) {
        // The field is as large as the button, which lets the centre alignment place the text in
        // its middle.
        auto field = view::viewBase::WidgetLayout::text(0, 0, button->width(), button->height(), 30, 0xFFFFFF,
                                                        engine::HAlign::Center, text);
        button->contents()->addChild(field);
    };
    label(panel->okButton, Langue::getLangue("signRewardResignMsgOKText"));
    label(panel->cancelButton, Langue::getLangue("CANCEL"));
    // An empty handler adds no listener, so a tap on that button then runs nothing from here.
    if (okDuz) panel->okButton->addEventListener(engine::Event::TRIGGERED, std::move(okDuz));
    if (cancelDuz) panel->cancelButton->addEventListener(engine::Event::TRIGGERED, std::move(cancelDuz));
    addChild(panel);
    return panel;
}

}  // namespace game::dialog
