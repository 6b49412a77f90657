/*
 * Names the text ids that views listen for and send on the bus, and wraps such an id with a
 * payload as an event. An id goes to Clickable::addContextListener to listen and to
 * Clickable::dispatch to send, both taking it as std::string. Command listeners share that bus
 * under the decimal text of their number, so "10" is the text of both UPDATE_MONEY and command 10.
 * Each id here differs from the others, and a new one must too, or its listeners would answer to
 * two events.
 */
#pragma once
#include <any>
#include <string>

#include "engine/display/Event.h"

namespace com::view {

// The app's own event ids on the bus, and a non-bubbling event carrying a data value.
class EventType : public engine::Event {
public:
    // These are plain char pointers, so == between two of them compares addresses; compare with an
    // event's type as std::string.
    static constexpr const char* CONNNECT = "1";
    static constexpr const char* AUTO_LOGIN = "3";
    static constexpr const char* GET_SERVER_LIST_OK = "4_1";
    static constexpr const char* GET_SERVER_LIST_FAIL = "4_2";
    static constexpr const char* GOTO_WEB = "5";
    static constexpr const char* UPDATE_PACKAGE = "6";
    static constexpr const char* RESET_GAME = "9";
    static constexpr const char* UPDATE_MONEY = "10";
    static constexpr const char* SELECTED_SERVER = "11";
    static constexpr const char* UPDATE_DIAMOND_DOUBLE = "12";
    static constexpr const char* UPDATE_SIGN = "21";
    static constexpr const char* UPDATE_NOTICE = "22";
    static constexpr const char* UPDATE_POWER = "23";
    static constexpr const char* UPDATE_PASS_FB = "24";
    static constexpr const char* UPDATE_VIP = "25";
    static constexpr const char* UPDATE_TIRED = "26";
    static constexpr const char* UPDATE_RANK_LEVEL = "27";
    static constexpr const char* NOTIFY_ACHIEVEMENT = "31";
    static constexpr const char* UPDATE_HERO_SELECTED = "41";
    static constexpr const char* UPDATE_BODYEQUIP_SELECTED = "42";
    static constexpr const char* NOTIFY_HERO_EQUIP = "43";
    static constexpr const char* UPDATE_BAGEQUIP_SELECTED = "44";
    static constexpr const char* NOTIFY_FORGE_EQUIP = "45";
    static constexpr const char* NOTIFY_STRENGTHEN_CD = "46";
    static constexpr const char* UN_STONE_SELECTED = "47";
    static constexpr const char* NOTIFY_STRENGTHEN = "48";
    static constexpr const char* UPDATE_EQUIP_GEM = "49_1";
    static constexpr const char* NOTIFY_HERO_PURGE = "50";
    // The numbers do not run in order here, 60 standing before 51, so search the whole list before
    // taking a free one.
    static constexpr const char* UPDATE_BATTLE_STATUS = "60";
    static constexpr const char* NOTIFY_MERCENARY_SELECT = "51";
    static constexpr const char* NOTIFY_MERCENARY_BUY = "52";
    static constexpr const char* UPDATE_HERO_LIST_STATUS = "61";
    static constexpr const char* UPDATE_HERO_LIST = "62";
    // EventMap compares types as whole strings, so 62, 62_1 and 62_2 are three separate mappings,
    // and removing one leaves the others.
    static constexpr const char* UPDATE_HERO_INDEX = "62_2";
    static constexpr const char* UPDATE_HERO_EQUIP = "62_1";
    static constexpr const char* REMOVE_HERO = "63";
    static constexpr const char* BUY_HERO_GRID = "64";
    static constexpr const char* NOTIFY_HERO_STAR = "65";
    static constexpr const char* UPDATE_ARENARESULT = "71";
    static constexpr const char* UPDATE_BATTLE_VIDEO_RANK = "72";
    static constexpr const char* SELECTED_MAINLINE = "8_0";
    static constexpr const char* UPDATE_SELECTED_MAINLINE = "8_1";
    static constexpr const char* UPDATE_MAINLINE_STAR = "8_2";
    static constexpr const char* MAINLINE_HIDDEN = "8_3";
    static constexpr const char* GOTO_NIGHTMARE_TOLLGATE = "8_4";
    static constexpr const char* GOTO_NIGHTMARE = "8_5";
    static constexpr const char* UPDATE_ACHIEVEMENT = "9_0";
    static constexpr const char* SELECTED_TITLE_GOODS_GUIDE = "10_0";
    static constexpr const char* SELECTED_GOODS_GUIDE = "10_1";
    static constexpr const char* SELL_GOODS = "11_0";
    static constexpr const char* USE_EXP = "11_1";
    static constexpr const char* UPDATE_HERO_INFO = "11_2";
    static constexpr const char* PLAY_HERO_ANIMATION = "11_3";
    static constexpr const char* OPEN_ARENA = "12_0";
    static constexpr const char* CHANGE_BATTLE = "12_1";
    static constexpr const char* UPDATA_TASK_LIST = "13_1";
    // From here on the ids are words, which no command number in decimal can equal. Upper and
    // lower case count.
    static constexpr const char* CHANGE_BAR_STATUE = "changeBarSatue";
    static constexpr const char* UP_HEROPHOTO = "upHeroPhoto";
    static constexpr const char* SELECTED_DEFAULT = "selectedDefault";
    static constexpr const char* BATTLE_GAME_OVER = "battle_game_over";
    static constexpr const char* SELECTTAB = "SELECTTAB";
    static constexpr const char* SELECT_HERO_EQUIP = "SELECT_HERO_EQUIP";
    static constexpr const char* SELECT_MAP_ITEM = "SELECT_MAP_ITEM";

    // The payload comes back only through std::any_cast with the exact type stored, so an int
    // cannot be read as a long; without a payload the any is empty.
    EventType(std::string type, std::any data = {})
        : engine::Event(std::move(type), false, std::move(data)) {}
};

}  // namespace com::view
