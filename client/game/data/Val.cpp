/*
 * Looks up built-in texts in a table compiled into the program, so a lookup needs no loaded data.
 */
#include "client/game/data/Val.h"

namespace game::data {

namespace {
struct Text {
    std::string_view name, en, other;
};
// MsgDialog recognises its state by comparing the shown text with these entries, so the texts it
// tests must stay different from one another within each language.
constexpr Text kTexts[] = {
    {"OK", "OK", "确定"},
    {"GOTO", "Continue", "继续"},
    {"CANCEL", "Cancel", "取消"},
    {"exit", "Exit", "退出"},
    {"exit_msg", "Are you sure exit the game?", "是否确定退出游戏?"},
    {"tips_title", "Tips", "提示"},
    {"ServerClose", "Server will be shut down!", "服务器即将关闭!"},
    {"elsewhereLogin", "Your account is already logged in elsewhere!", "您的账号已经在别处登录!"},
    {"update_data", "Data needs to be updated, re-enter the game!", "数据需要更新,请重新进入游戏!"},
    {"connect_tips", "Connecting ... Please wait", "正在连接中...请稍等"},
    {"connect_again", "Your network seem unstable, reconnect please",
     "您的网络好像不太稳定哦，请确认后重新连接"},
    {"close_app", "Updated, please re-enter the game！", "更新完毕，请重新进入游戏！"},
    {"loader_server", "Resources are desperately update", "正在拼命更新资源:"},
    {"loader", "Pictures are desperately load without consumption of local traffic ",
     "正在拼命加载本地的图片无需耗流量"},
    {"NET_CONNECT_ERROR", "Network connection fails, please check your network",
     "网络连接失败,请检测你的网络!"},
    {"LOAD_NO_WIFT", "Your current network is not wifi, continue to update?",
     "您的当前网络不是wifi,是否确认继续更新?"},
};
}  // namespace

std::string Val::getlange(std::string_view name, std::string_view language) {
    // Names match exactly, case included. Every language code but "en", the empty one too, selects
    // the third column: "exit" gives "Exit" for "en" and "退出" for "fr".
    for (const auto& t : kTexts)
        if (t.name == name) return std::string(language == "en" ? t.en : t.other);
    // An unknown name gives an empty string, not an error.
    return {};
}

}  // namespace game::data
