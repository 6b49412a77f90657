/*
 * Loads two XML files from the folder "other" and lists the edition, switches and sample texts as
 * lines over a dark panel. show() draws a short version at once and queues the load; onLoaded()
 * feeds the language pack and the config to their static holders and draws again. fill() rebuilds
 * the whole list each time, reading loaded_ to choose between the short and the full version. The
 * lines live in texts_, in the order they were added.
 */
#include "client/game/scene/StartupScene.h"

#include <pugixml.hpp>

#include "client/com/langue/Langue.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/utils/ConverURL.h"
#include "engine/core/Log.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"

namespace game::scene {

using common::Config;
using common::Constants;

const std::vector<std::string>& StartupScene::shownTexts() {
    static const std::vector<std::string> keys{"tips_title", "connect_tips", "loader", "exit_msg"};
    return keys;
}

void StartupScene::init() {
    setName("StartupScene");
    panel_ = std::make_shared<engine::Quad>(1, 1, engine::Color{0x18, 0x20, 0x30, 0xff});
    addChild(panel_);
}

void StartupScene::show() {
    // The logo moves from the engine's stage into the scene, at the same place on the screen.
    if (auto logo = common::Assets::Logo_IMAGE; logo && logo->parent() != this) {
        // The logo's coordinates were in stage pixels, while the scene's are divided by the scale:
        // x 200 at scale 2 becomes 100.
        const auto s = static_cast<float>(Constants::scale);
        logo->removeFromParent();
        logo->setScale(1);
        logo->setPosition(logo->x() / s, logo->y() / s);
        addChild(logo);
    }
    fill();
    // fill() above has already refreshed the lines; this stops a repeated show() from queueing the
    // folder again during or after the load.
    if (loaded_ || loading_) return;
    auto assets = manager::AssetMgr::instance();
    // With both files already in the asset manager there is nothing to queue, so the result is
    // applied directly.
    if (assets->getXml("languagepack") && assets->getXml("config")) {
        onLoaded();
        return;
    }
    loading_ = true;
    assets->enqueue(utils::ConverURL::conver("other").string());
    // The load can outlast the scene. The weak pointer lets the callback do nothing then, and
    // ratios below 1 are only progress.
    std::weak_ptr<StartupScene> weak = std::static_pointer_cast<StartupScene>(shared_from_this());
    assets->loadQueue([weak](double ratio) {
        if (ratio < 1) return;
        if (auto self = weak.lock()) self->onLoaded();
    });
}

void StartupScene::hide() {}

// Each file is handled on its own: a missing one is logged, and the scene still counts as loaded.
// Without config.xml the switches keep the values they had.
void StartupScene::onLoaded() {
    loading_ = false;
    loaded_ = true;
    auto assets = manager::AssetMgr::instance();
    if (auto pack = assets->getXml("languagepack"))
        com::langue::Langue::init(pack);
    else
        engine::log::error("start-up: languagepack.xml is missing from " +
                           utils::ConverURL::conver("other").string());
    if (auto config = assets->getXml("config"))
        Config::parseXml(*config);
    else
        engine::log::error("start-up: config.xml is missing from " +
                           utils::ConverURL::conver("other").string());
    fill();
}

engine::Ptr<engine::TextField> StartupScene::addLine(const std::string& text, float y, float size,
                                                     std::uint32_t color) {
    const float w = static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : 960);
    // Starting at x 40 with a width of w - 80 leaves equal margins: on 960 the field spans 40 to
    // 920. The height is 1.6 times the font size, so 35.2 for size 22.
    auto field = engine::TextField::create(com::view::ViewRuntime::fonts(), w - 80, size * 1.6f, text);
    auto format = field->format();
    format.size = size;
    format.color = color;
    format.hAlign = engine::HAlign::Left;
    field->setFormat(format);
    field->setPosition(40, y);
    addChild(field);
    texts_.push_back(field);
    return field;
}

void StartupScene::fill() {
    // The old lines must go first, or each redraw would lay new text over the old and lines()
    // would return both.
    for (auto& t : texts_) t->removeFromParent(true);
    texts_.clear();
    const float w = static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : 960);
    panel_->setWidth(w);
    panel_->setHeight(static_cast<float>(Constants::standardHeight));
    if (auto logo = common::Assets::Logo_IMAGE; logo && logo->parent() == this) {
        logo->setPosition((w - logo->width()) / 2, 24);
        // The old lines are gone by now, so the logo lands above the panel, and the lines added
        // below come in front of it.
        setChildIndex(logo.get(), numChildren() - 1);
    }

    // y runs down the screen. After loading, the rows start at 180, 214, 254, 284 and 324, the
    // four keys at 354 to 438, and the last two at 486 and 512.
    float y = 180;
    addLine("Google Play edition, English", y, 22, 0xf4e2a0);
    y += 34;
    addLine(
        "device " + Config::device + "   language " + Config::Device_Lan + "   data " + Config::data_version,
        y, 16, 0xd8c890);
    y += 40;
    if (!loaded_) {
        addLine("Loading \"other\" ...", y, 18, 0xffffff);
        return;
    }
    // False when the pack was missing; the headings then use fixed English, and getLangue() is not
    // called.
    const bool lang = com::langue::Langue::isInited();
    addLine(lang ? com::langue::Langue::getLangue("startup_config") : "Configuration switches", y, 18,
            0x9fd0ff);
    y += 30;
    auto flag = [](bool v) { return std::string(v ? "true" : "false"); };
    addLine("isAutoLogin " + flag(Config::isAutoLogin) + "   isWarPass " + flag(Config::isWarPass) +
                "   isNewPass " + flag(Config::isNewPass) + "   checkUpdate " + flag(Config::checkUpdate) +
                "   device_bar " + flag(Config::device_bar),
            y, 16, 0xffffff);
    y += 40;
    addLine(lang ? com::langue::Langue::getLangue("startup_texts") : "Language texts", y, 18, 0x9fd0ff);
    y += 30;
    for (const auto& key : shownTexts()) {
        addLine(
            key + ":  " + (lang ? com::langue::Langue::getLangue(key) : std::string("(no language pack)")), y,
            16, 0xffffff);
        y += 28;
    }
    y += 20;
    // to_string gives six decimals, and the cut keeps six characters: 1.333333 shows as 1.3333.
    addLine("scale " + std::to_string(Constants::scale).substr(0, 6) + "   design space " +
                std::to_string(Constants::virtualWidth) + "x" + std::to_string(Constants::virtualHeight) +
                (Constants::isScaleWidth ? "   narrow screen" : ""),
            y, 14, 0xa0a0a0);
    y += 26;
    if (lang) addLine(com::langue::Langue::getLangue("startup_waiting"), y, 14, 0xa0a0a0);
}

// Gives three lines before loading ends; afterwards eleven with a language pack and ten without,
// as the closing line needs the pack.
std::vector<std::string> StartupScene::lines() const {
    std::vector<std::string> out;
    for (const auto& t : texts_) out.push_back(t->text());
    return out;
}

}  // namespace game::scene
