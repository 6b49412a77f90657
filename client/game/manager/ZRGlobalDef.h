/*
 * Holds compile-time constants only: callback key texts, quality levels with their colours, and
 * small numeric codes. There is no state and no order of use; callers read the members directly
 * through the class name.
 */
#pragma once

namespace game::manager {

// Keys of the named callbacks, quality colours and a few numeric constants.
class ZRGlobalDef {
public:
    // The class serves as a namespace for its constants, so no object can be made.
    ZRGlobalDef() = delete;

    // Keys match by their exact text once they become std::string, as in ZRFunctionManager.
    // Comparing two of these pointers with == would compare addresses, not text.
    static constexpr const char* REFRESH_CHAT_PANEL = "refresh_chat_panel";
    static constexpr const char* CHAT_INPUT_SWITCH = "chat_input_switch";
    static constexpr const char* CHAT_CHANNEL_SWITCH = "chat_channel_switch";
    static constexpr const char* MIN_SWITCHOVER_MAX = "min_switchover_max";
    static constexpr const char* MAX_SWITCHOVER_MIN = "max_switchover_min";
    static constexpr const char* REFRESH_HORN_NUM = "refresh_horn_num";
    // The text has a capital P, unlike its neighbours; a hand-typed "show_chat_panel" would be a
    // different key.
    static constexpr const char* SHOW_CHAT_PANEL = "show_chat_Panel";
    static constexpr const char* STOP_CITY_ANIMATABLE = "stop_city_animatable";
    static constexpr const char* PLAY_CITY_ANIMATABLE = "play_city_animatable";
    static constexpr const char* CITY_MENU_BAR = "city_menu_bar";
    static constexpr const char* REFRESH_RANK_LIST = "refresh_rank_list";
    static constexpr const char* LOOK_OVER_HERO = "look_over_hero";
    // Here and in the two keys below, the spelling "updata" is part of the text, so use the
    // constant instead of typing the key.
    static constexpr const char* UPDATA_LEVEL_HEROS = "updata_level_heros";
    static constexpr const char* UPDATA_QUALITY_HERO = "updata_quality_hero";
    static constexpr const char* UPDATA_STAR_HERO = "updata_star_hero";
    static constexpr const char* REFRESH_HERO_PROPERTY = "refresh_hero_property";
    static constexpr const char* REFRESH_HERO_EQUIPMENT = "refresh_hero_equipment";
    // The words of the text stand in another order than those of the name: "get_gift_tollgate".
    static constexpr const char* GET_TOLLGATE_GIFT = "get_gift_tollgate";
    static constexpr const char* GIFT_TOLLGATE_NOTICE = "gift_tollgate_notice";
    static constexpr const char* UPDATE_TOLLGATE_NOTICE = "update_tollgate_notice";
    static constexpr const char* PVP_BUY_NUM = "pvp_buy_num";
    static constexpr const char* PVP_PK_FIGHT = "pvp_pk_fight";
    static constexpr const char* PVP_LOOK_HEROS = "pvp_look_heros";
    static constexpr const char* PVP_RANKS_LIST = "pvp_ranks_list";
    static constexpr const char* PVP_MYSELF_INFO = "pvp_myself_info";
    static constexpr const char* PVP_BUY_EQUIPMENT = "pvp_buy_equipment";
    static constexpr const char* PVP_REGISTER_NAME = "pvp_register_name";
    static constexpr const char* PVP_REVENGES_LIST = "pvp_revenges_list";
    static constexpr const char* PVP_REFRESH_INFOS = "pvp_refresh_infos";
    // The spelling "refrhes" occurs in both name and text, here and in the next key. Changing the
    // text in one place only would separate the callers from the registered callbacks.
    static constexpr const char* PVP_REFRHES_HONOR = "pvp_refrhes_honor";
    static constexpr const char* PVP_REFRHES_BATTLE = "pvp_refrhes_battle";
    static constexpr const char* PVP_GET_BATTLE = "pvp_get_battle";
    static constexpr const char* PVP_UPDATE_BATTLE = "pvp_update_battle";

    // Levels run from 1 to 7 without gaps and pair with the COLOR_ constants by name only. A new
    // level needs its own colour entry, as no table links them.
    static constexpr int QUALITY_ONE = 1;
    static constexpr int QUALITY_TWO = 2;
    static constexpr int QUALITY_THREE = 3;
    static constexpr int QUALITY_FOUR = 4;
    static constexpr int QUALITY_FIVE = 5;
    static constexpr int QUALITY_SIX = 6;
    static constexpr int QUALITY_SEVEN = 7;

    // Colours are "#rrggbb" texts, not numbers: "#ff9900" is red 255, green 153, blue 0. Code that
    // needs a number must parse them.
    static constexpr const char* COLOR_ONE = "#ffffff";
    static constexpr const char* COLOR_TWO = "#66ff33";
    static constexpr const char* COLOR_THREE = "#3333ff";
    static constexpr const char* COLOR_FOUR = "#9933cc";
    static constexpr const char* COLOR_FIVE = "#ff9900";
    static constexpr const char* COLOR_SIX = "#ff3366";
    static constexpr const char* COLOR_SEVEN = "#ffff00";

    // The value is 5 despite the name, so rely on the number when comparing.
    static constexpr int STAR_SEVEN = 5;
    static constexpr int PVP_MAX_LV = 6;
    // These codes run from 1 to 3 and are not interchangeable with GameMgr's constants: FIGHT_PVP
    // is 3, while ARENA there is 2.
    static constexpr int FIGHT_EXPEDITION = 1;
    static constexpr int FIGHT_UNDERGROUND = 2;
    static constexpr int FIGHT_PVP = 3;
    static constexpr int BUILDING_FRIEND_TOLLTAGE = 100;
};

}  // namespace game::manager
