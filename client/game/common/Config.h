#pragma once
#include <string>

namespace pugi {
class xml_node;
class xml_document;
}  // namespace pugi

namespace game::common {

// The edition's codes and the switches of "config.xml".
class Config {
public:
    static constexpr const char* windows = "windows";
    static constexpr const char* ios = "i_lums";
    static constexpr const char* ios_FT = "i_lufi";
    static constexpr const char* ios_EN = "i_lufien";
    static constexpr const char* google_ft = "a_google";
    static constexpr const char* google_en = "a_gen";
    static constexpr const char* android_hollune = "a_hollune";
    static constexpr const char* android_korva = "a_korva";
    static constexpr const char* android_korva1 = "a_korva1";
    static constexpr const char* android_korva2 = "a_korva2";
    static constexpr const char* android_korva3 = "a_korva3";
    static constexpr const char* android_korva21 = "a_korva21";
    static constexpr const char* android_korva22 = "a_korva22";

    inline static std::string device = windows;
    inline static std::string Device_Lan;
    inline static std::string data_version;  // empty until the entry class sets it
    inline static std::string swf_type;      // empty unless the launcher gave it
    inline static bool isAccountPreName = false;
    inline static bool isAutoLogin = false;
    // Set by the app when it saved an account to log in with: automatic login whatever the file says.
    inline static bool forceAutoLogin = false;
    inline static bool isWarPass = false;
    inline static bool isNewPass = false;
    // Set by the app (--no-guide): the new-player guide never runs, whatever the file or a logout says.
    inline static bool forceNewPass = false;
    inline static bool checkUpdate = false;
    inline static bool device_bar = false;

    // Whether the edition is one of the two Google Play ones.
    static bool isGoogle() { return device == google_ft || device == google_en; }

    // Sets the five switches: each is true exactly when the root's child of that name, in the root's
    // namespace, has the text "true".
    static void parseXml(const pugi::xml_node& root);
    static void parseXml(const pugi::xml_document& doc);
};

}  // namespace game::common
