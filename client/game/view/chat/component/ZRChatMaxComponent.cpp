/*
 * Runs the full chat dialog: three tabs that filter the stored messages, and an input that sends
 * world or horn messages. Choosing a tab sets indexChannel, which decides what is shown, and
 * indexInput, which decides how typed text is sent, then rebuilds the list. New messages arrive
 * through the REFRESH_CHAT_PANEL function and pass the same filter as the stored ones. Each
 * message is wrapped to TEXT_WIDTH, coloured and added row by row. World messages also depend on
 * the chat controller's timer, and dispose hands the screen back to the chat button.
 */
#include "client/game/view/chat/component/ZRChatMaxComponent.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/StringUtil.h"
#include "client/com/view/EventType.h"
#include "client/game/common/ZRGlobalFunction.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRMessageInfoManager.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/utils/ZRLogger.h"
#include "client/game/view/chat/component/ZRChatControllerComponent.h"
#include "client/game/view/component/ZRFastBuyComponent.h"
#include "client/game/view/login/Input.h"

namespace game::view::chat::component {

using com::langue::Langue;
using common::ZRGlobalFunction;
using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRMessageInfoManager;

ZRChatMaxComponent::ZRChatMaxComponent() {
    setName("ZRChatMaxComponent");
    // indexChannel is static and outlives the dialog, so each new dialog has to set it back from
    // the channel that was shown last.
    indexChannel = ZRMessageInfoManager::MSG_ALL;
}

ZRChatMaxComponent::~ZRChatMaxComponent() = default;

void ZRChatMaxComponent::init() {
    bgImage0->setAlpha(0.5f);
    bgImage1->setAlpha(0.2f);
    enter_Scale9Button->setText(Langue::getLangue("game_Send"));
    clickBackroundClose();
    _closeButton = btn_close;
    txt_input->setMaxChars(ROW_MAX_NUM);
    input_ = std::make_unique<login::Input>();
    input_->input = txt_input;
    input_->isPassword = false;
    input_->size = 30;
    input_->max = ROW_MAX_NUM;
    input_->min = 0;
    input_->defaultText = Langue::getLangue("pleaseInput");
    // The input belongs to this dialog, so its callback gets a weak pointer; a shared one could
    // form a cycle that keeps both alive.
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    input_->StartFactory("go", [self] {
        if (auto s = std::dynamic_pointer_cast<ZRChatMaxComponent>(self.lock())) s->onSendChatHandler();
    });
    txt_input->setMaxChars(ROW_MAX_NUM);
    addChild(enter_Scale9Button);
}

void ZRChatMaxComponent::open(const engine::Ptr<engine::DisplayObjectContainer>& layer,
                              const std::any& parameter, const Callback& okFunction,
                              const Callback& cancelFunction) {
    // Only an int of 1 or 2 picks another tab: 2 stays 2, while 3, -1, another type or no
    // parameter gives tab 0. The choice is stored before the base class opens the dialog.
    const int* tab = std::any_cast<int>(&parameter);
    defaultSelect = tab && *tab >= 1 && *tab <= 2 ? *tab : 0;
    TabDialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

std::vector<engine::Ptr<engine::DisplayObject>> ZRChatMaxComponent::listTabButton() {
    const auto names = Langue::getLans("chatNumbers");
    // The language list may be shorter than expected, so a missing name becomes an empty label
    // instead of an out-of-range read.
    tab_1->setText(!names.empty() ? names[0] : std::string());
    tab_2->setText(names.size() > 1 ? names[1] : std::string());
    tab_3->setText(Langue::getLangue("system"));
    return {tab_1, tab_2, tab_3};
}

void ZRChatMaxComponent::addListenerHandler() {
    TabDialog::addListenerHandler();
    // The registration holds a plain pointer to this dialog, so dispose has to remove it with the
    // same key and method.
    ZRFunctionManager::registerFunction(ZRGlobalDef::REFRESH_CHAT_PANEL,
                                        {this, &ZRChatMaxComponent::onRefreshCallback});
    addViewListener(enter_Scale9Button, engine::Event::TRIGGERED, delegate(&ZRChatMaxComponent::onSend));
    addContextListener(com::view::EventType::SELECTTAB, delegate(&ZRChatMaxComponent::onSelectTab));
}

void ZRChatMaxComponent::onSelectTab(engine::Event& event) {
    if (const int* i = std::any_cast<int>(&event.data())) onChangeChatMessages(*i);
}

void ZRChatMaxComponent::onSend(engine::Event&) {
    onSendChatHandler();
}

// Index 0 shows all channels, 1 the horn messages and 2 the system notices. Nobody types system
// notices, so tabs 0 and 2 both send as world chat. An unknown index returns before the list is
// touched, leaving the current rows and channels as they are.
void ZRChatMaxComponent::onChangeChatMessages(int index) {
    std::vector<ZRMessageInfoManager::Line> lines;
    switch (index) {
        case 0:
            indexInput = ZRMessageInfoManager::MSG_WORLD;
            indexChannel = ZRMessageInfoManager::MSG_ALL;
            lines = ZRMessageInfoManager::getMessages();
            text_horn->setVisible(false);
            break;
        case 1:
            indexInput = ZRMessageInfoManager::MSG_HORN;
            indexChannel = ZRMessageInfoManager::MSG_HORN;
            lines = ZRMessageInfoManager::getTypeMessages(ZRMessageInfoManager::MSG_HORN);
            text_horn->setVisible(true);
            showHornNum();
            // Registered only once the horn tab is shown. Leaving the tab does not remove it; the
            // callback then just rewrites the hidden label until dispose.
            ZRFunctionManager::registerFunction(ZRGlobalDef::REFRESH_HORN_NUM,
                                                {this, &ZRChatMaxComponent::onHornCallback});
            break;
        case 2:
            indexInput = ZRMessageInfoManager::MSG_WORLD;
            indexChannel = ZRMessageInfoManager::MSG_SYSTEMNOTICE;
            lines = ZRMessageInfoManager::getTypeMessages(ZRMessageInfoManager::MSG_SYSTEMNOTICE);
            text_horn->setVisible(false);
            break;
        default:
            return;
    }
    showChatMessages(lines);
}

void ZRChatMaxComponent::showChatMessages(const std::vector<ZRMessageInfoManager::Line>& lines) {
    // The null clears the rows of the previous tab. indexChannel must already hold the new channel
    // here, because onRefreshChatPanel filters each line by it.
    chatMessages->restItemRender(nullptr);
    for (const auto& line : lines)
        if (line) onRefreshChatPanel(*line);
}

void ZRChatMaxComponent::showHornNum() {
    const auto names = Langue::getLans("chatNumbers");
    text_horn->setText((names.size() > 1 ? names[1] : std::string()) + " " +
                       std::to_string(managers::GameMgr::instance()->horn));
}

void ZRChatMaxComponent::onHornCallback(const std::vector<std::any>&) {
    showHornNum();
}

void ZRChatMaxComponent::onRefreshCallback(const std::vector<std::any>& args) {
    if (args.empty()) return;
    // The first argument must hold exactly the store's Line type and must not be null; anything
    // else is ignored.
    if (const auto* line = std::any_cast<ZRMessageInfoManager::Line>(&args[0]); line && *line)
        onRefreshChatPanel(**line);
}

void ZRChatMaxComponent::onRefreshChatPanel(const managers::ZRMessageInfo& line) {
    // Live messages reach this point whatever tab is open, so those of other channels are dropped
    // here. They appear when their tab is chosen and the list is rebuilt from the store.
    if (indexChannel != ZRMessageInfoManager::MSG_ALL && indexChannel != line.type) return;
    switch (line.type) {
        case ZRMessageInfoManager::MSG_WORLD:
            showWorldMessage(line);
            break;
        case ZRMessageInfoManager::MSG_HORN:
            showHornMessage(line);
            break;
        case ZRMessageInfoManager::MSG_SYSTEMNOTICE:
            showSystemMessage(line);
            break;
        // Society messages pass the filter on the all tab but add no row, and unlike unknown types
        // they are not logged as errors.
        case ZRMessageInfoManager::MSG_SOCIETY:
            break;
        default:
            utils::ZRLogger::error("[ZRChatMaxComponent.onRefreshChatPanel]Can't Find The Msg Type!");
    }
}

void ZRChatMaxComponent::showWorldMessage(const managers::ZRMessageInfo& line) {
    showLine(Langue::getLangue("chat_world") + line.name + " : ", line.content, ZRGlobalFunction::CYAN,
             "#FFFFCC");
}

void ZRChatMaxComponent::showHornMessage(const managers::ZRMessageInfo& line) {
    showLine(Langue::getLangue("chat_notice") + line.name + " : ", line.content, ZRGlobalFunction::CYAN,
             "#ff9900");
}

void ZRChatMaxComponent::onRefreshChatMessage(const std::string& html) {
    chatMessages->restItemRender(&html);
}

// Wraps lead + content and colours the lead where it stands, the rest in the channel's colour.
void ZRChatMaxComponent::showLine(const std::string& lead, const std::string& content, const char* leadColor,
                                  const char* restColor) {
    // Offsets below are counted in the lead as it is displayed, so it goes through parseStrToItem
    // before its length is taken.
    const std::string leadShown = ZRGlobalFunction::parseStrToItem(lead);
    std::size_t offset = 0;  // where the current line starts in the whole text
    for (const auto& text : ZRGlobalFunction::parseText(lead + content, TEXT_WIDTH)) {
        std::string html;
        // The lead only ever stands at the start of the whole text.
        const std::size_t leadEnd = offset < leadShown.size() ? leadShown.size() - offset : 0;
        // leadEnd is how much of the lead is left for this row. With a lead of 10 and rows of 8
        // and 20, the first row is all lead colour; the second starts at offset 8, so its first 2
        // units get the lead colour and the other 18 the channel's. From then on leadEnd is 0.
        if (leadEnd > 0) {
            const std::size_t n = std::min(leadEnd, text.size());
            html = ZRGlobalFunction::toHTMLStyle(leadColor, text.substr(0, n));
            if (n < text.size()) html += ZRGlobalFunction::toHTMLStyle(restColor, text.substr(n));
        } else {
            html = ZRGlobalFunction::toHTMLStyle(restColor, text);
        }
        // The offset grows by the plain text, not by the html, since the colour markup is not part
        // of the counted length.
        offset += text.size();
        onRefreshChatMessage(html);
    }
}

void ZRChatMaxComponent::showSystemMessage(const managers::ZRMessageInfo& line) {
    const std::string text = Langue::getLangue("chat_system") + " : " + line.content;
    for (const auto& piece : ZRGlobalFunction::parseText(text, TEXT_WIDTH)) {
        std::string html;
        // The name is searched for in each wrapped row separately, so a name split across two rows
        // is not highlighted. An empty name is ruled out first, because find would match it at
        // position 0.
        const auto at = line.name.empty() ? std::string::npos : piece.find(line.name);
        if (line.id != 0 && at != std::string::npos) {
            // For the row "abc Ann def" and the name Ann, at is 4: "abc " becomes gold, the name
            // cyan and everything from position 7 orange. Rows without the name, or a message with
            // id 0, are gold throughout.
            html = ZRGlobalFunction::toHTMLStyle(ZRGlobalFunction::GOLD, piece.substr(0, at)) +
                   ZRGlobalFunction::toHTMLStyle(ZRGlobalFunction::CYAN, line.name) +
                   ZRGlobalFunction::toHTMLStyle("#FF9900", piece.substr(at + line.name.size()));
        } else {
            html = ZRGlobalFunction::toHTMLStyle(ZRGlobalFunction::GOLD, piece);
        }
        onRefreshChatMessage(html);
    }
}

void ZRChatMaxComponent::onSendChatHandler() {
    const std::string text = com::utils::StringUtil::trim(txt_input->text());
    // The prompt text is treated like an empty input, since the field may be showing it as its
    // default; so is the too-long notice.
    if (text.empty() || text == Langue::getLangue("chatBeyondMax") ||
        text == Langue::getLangue("pleaseInput")) {
        com::utils::RollTips::addLangue("cannotBeEmpty");
        return;
    }
    // The limit applies to the length of the toStringBytes result, which is separate from the
    // field's own limit of ROW_MAX_NUM characters. Text over it is cleared, not shortened.
    if (ZRGlobalFunction::toStringBytes(text).length() > MAX_INPUT_NUM) {
        com::utils::RollTips::addLangue("chatBeyondMax");
        txt_input->setText("");
        return;
    }
    // The field is cleared only after a message has gone out, so text refused for lack of horns or
    // because of the pause stays there for another try.
    auto send = [&](int type) {
        auto m = std::make_shared<net::data::c::CChatSend>();
        m->type = type;
        m->content = text;
        sendMessage(m);
        txt_input->setText("");
    };
    if (indexInput == ZRMessageInfoManager::MSG_HORN) {
        // Without a horn left the purchase dialog opens and nothing is sent; the player has to
        // send again afterwards.
        if (managers::GameMgr::instance()->horn <= 0) {
            com::dialog::DialogMgr::instance()->open<view::component::ZRFastBuyComponent>(
                view::component::ZRFastBuyComponent::FAST_BUY_HORN);
            return;
        }
        send(ZRMessageInfoManager::MSG_HORN);
        return;
    }
    auto controller = ZRChatControllerComponent::instance();
    if (!controller) utils::ZRLogger::error("[ZRChatMaxComponent.onSendChatHandler]ChatController is Empty!");
    // The message goes out before the call below, which starts the pause if no timer runs. A
    // second attempt during the pause skips sending, and the same call shows the seconds left
    // instead. With a chat time of 0 the timer never starts, so every message is sent.
    if (!controller->timerRunning()) send(ZRMessageInfoManager::MSG_WORLD);
    setChatRestrictTime(*controller);
}

void ZRChatMaxComponent::setChatRestrictTime(ZRChatControllerComponent& controller) {
    if (controller.timerRunning()) {
        com::utils::RollTips::add(std::to_string(controller.getInterval()) +
                                  Langue::getLangue("sendMsgTime"));
        return;
    }
    controller.resetTimer();
}

void ZRChatMaxComponent::dispose() {
    // The flag lets the clean-up run once; a second call would otherwise run the switch functions
    // again.
    if (closed_) return;
    closed_ = true;
    input_.reset();
    ZRFunctionManager::removeFunction(ZRGlobalDef::REFRESH_CHAT_PANEL,
                                      {this, &ZRChatMaxComponent::onRefreshCallback});
    ZRFunctionManager::removeFunction(ZRGlobalDef::REFRESH_HORN_NUM,
                                      {this, &ZRChatMaxComponent::onHornCallback});
    ZRFunctionManager::executeFunction(ZRGlobalDef::PLAY_CITY_ANIMATABLE);
    // Reaches the chat controller by name and makes it open the small chat button again. The
    // controller removes this function in its own dispose.
    ZRFunctionManager::executeFunction(ZRGlobalDef::MAX_SWITCHOVER_MIN);
    if (chatMessages) chatMessages->dispose();
    ZRUIMaxChatBase::dispose();
}

}  // namespace game::view::chat::component
