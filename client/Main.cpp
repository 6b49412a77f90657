/*
 * Brings up the running game on an engine application and passes its life-cycle and key events on
 * to the game's managers. addedToStage() fixes the order: platform and hooks first, then the
 * screen constants, then Game and the logo on the stage, and at last the event handlers and the
 * start. Much of what it sets is static state shared with other classes, so the destructor
 * detaches it again. The two wiring methods may be repeated, since they skip what is already there
 * or write it anew.
 */
#include "client/Main.h"

#include <utility>

#include "client/Game.h"
#include "client/HookWiring.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/mobileLib/Gesture.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/view/Clickable.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/Val.h"
#include "client/game/dialog/CommonDialogs.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/GlobalMessage.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/utils/DeviceType.h"
#include "client/game/utils/GmView.h"
#include "client/game/utils/LoaderManger.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/sdk/AccountManager.h"
#include "client/sdk/DataEyeManger.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/SpriterClip.h"
#include "client/spriter/core/SpriterAliases.h"
#include "engine/app/KeyMap.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/FocusManager.h"

using game::common::Config;
using game::common::Constants;

namespace {

// Uses the edition's language code, so Device_Lan has to be set before the exit question can
// appear in the right language.
std::string builtIn(std::string_view name) {
    return game::data::Val::getlange(name, Config::Device_Lan);
}

}  // namespace

Main::Main(engine::Application& app) : app_(app) {
    // Static callers reach the running instance through this pointer, such as the push
    // subscription of the Google edition.
    current_ = this;
    // Pre-parsed animation records taken from assets decode into the skeletal-animation classes.
    const auto aliases = spriter::core::SpriterAliases::registry();
    // Both asset managers get the same registry, so a record decodes to the same class whichever
    // of them loads it.
    game::manager::AssetMgr::instance()->setAmf3ClassRegistry(aliases);
    game::manager::BattleAssets::instance()->setAmf3ClassRegistry(aliases);
}

Main::~Main() {
    // Goes first because the handlers capture this; none may run while the members below are being
    // torn down.
    connections_.clear();
    focus_.reset();
    // The juggler belongs to the application and outlives this object, so the clock has to be
    // taken out by hand.
    if (soundClock_) app_.juggler().remove(soundClock_.get());
    if (game_) game_->removeFromParent(true);
    if (auto logo = game::common::Assets::Logo_IMAGE) logo->removeFromParent();
    game::common::Assets::Logo_IMAGE.reset();
    // From here on the static services let go of the loop, stage and timers, which they would
    // otherwise still point to after the application has ended.
    game::net::GameSocket::instance()->attach(nullptr, nullptr);
    com::view::ViewRuntime::detach();
    game::manager::AssetMgr::attach(nullptr);
    game::utils::LoaderManger::setHttp(nullptr);
    // A newer Main may already have put itself here; its pointer must not be wiped.
    if (current_ == this) current_ = nullptr;
}

// Fills only what is still unset, so folders and an HTTP client chosen earlier, for instance
// before a launcher ran, are kept.
void Main::attachPlatform(engine::Application& app) {
    const engine::Device& device = app.device();
    auto& assets = game::utils::ConverURL::assetFolder;
    if (assets.empty() && !device.assetFolder().empty()) assets = device.assetFolder();
    if (game::utils::ConverURL::storageFolder.empty() && !device.storageFolder().empty())
        game::utils::ConverURL::storageFolder = device.storageFolder();
    game::utils::DeviceType::setDevice(device.os(), device.dpi(), device.isDesktop());
    // Attached again only when the loop differs, which leaves a manager already working on this
    // loop undisturbed.
    if (game::manager::AssetMgr::loop() != &app.ioLoop()) game::manager::AssetMgr::attach(&app.ioLoop());
    if (!game::utils::LoaderManger::http())
        game::utils::LoaderManger::setHttp(engine::HttpClient::create(app.ioLoop()));
}

// The platform comes first, because the services below are then installed on a ready loop, asset
// manager and HTTP client.
void Main::wireServices() {
    attachPlatform(app_);
    game::net::message::GlobalMessage::install(&app_.ioLoop(), &app_.timers());
    game::dialog::CommonDialogs::install();
    HookWiring::wire(app_);
    // onKey() opens this dialog by the same string, so the two names must match.
    com::dialog::DialogMgr::registerDialog<game::utils::GmView>("GmView");
    // A density of 0 or less counts as unknown and leaves the gesture default in place.
    if (app_.device().dpi() > 0) com::mobileLib::Gesture::screenDpi = app_.device().dpi();
    com::view::ViewRuntime::attach(&app_.juggler(), &app_.stage());
    com::view::ViewRuntime::timers = &app_.timers();
    // The check keeps a repeated call from connecting the text handler twice, which would enter
    // each character double.
    if (!focus_) {
        // Keys come through the stage's key events; text through the app's text-input events.
        focus_ = std::make_unique<engine::FocusManager>(app_.stage(), app_.renderer().window());
        connections_.emplace_back(app_.onTextInput.add([this](const std::string& text) {
            if (focus_) focus_->onTextInput(text);
        }));
    }
    if (!soundClock_) {
        // Lets the audio advance with the juggler's time. existing() is used so that a tick does
        // not create an asset manager, and audio may still be null.
        struct SoundClock final : engine::IAnimatable {
            void advanceTime(double seconds) override {
                if (auto mgr = game::manager::AssetMgr::existing())
                    if (const auto& audio = mgr->audio()) audio->advance(seconds);
            }
        };
        soundClock_ = std::make_shared<SoundClock>();
        app_.juggler().add(soundClock_);
    }
    // Takes the present state, as the application may already be in the background; later changes
    // come through onActivate() and onDeactivate().
    com::view::ViewRuntime::started = app_.isActive();
    // A clip that cannot be built is logged and given as null, so one bad asset does not throw
    // into view code; callers have to expect null.
    com::view::ViewRuntime::createClip = [](const std::string& name) -> engine::Ptr<engine::DisplayObject> {
        try {
            return spriter::AnimationCreator::instance()->create(name, game::manager::AssetMgr::instance(),
                                                                 true);
        } catch (const std::exception& e) {
            engine::log::warn("clip '" + name + "': " + e.what());
            return nullptr;
        }
    };
    com::view::ViewRuntime::playClip = [](const engine::Ptr<engine::DisplayObject>& clip,
                                          const std::string& name) {
        // Display objects that are not a SpriterClip are passed over silently.
        if (auto c = std::dynamic_pointer_cast<spriter::SpriterClip>(clip)) c->play(name);
    };
    game::managers::GameMgr::dispatchEvent = [](const std::string& id) {
        com::view::ViewDispatcher::dispatch(id);
    };
    com::sound::SoundManager::readStore = [](const std::string& key) {
        const engine::Value v = game::utils::LocalShareManager::getInstance()->get(key);
        // A missing or non-string entry reads as an empty string, so the sound manager never sees
        // another type.
        return v.isString() ? v.asString() : std::string();
    };
    com::sound::SoundManager::writeStore = [](const std::string& key, const std::string& value) {
        game::utils::LocalShareManager::getInstance()->save(key, value);
    };
}

// A second arrival returns at once; otherwise a second Game and doubled handlers would be put in
// place.
void Main::addedToStage() {
    if (onStage_) return;
    onStage_ = true;
    wireServices();
    // Uncaught errors: the main loop runs every entry in its own catch; this traces what it caught.
    connections_.emplace_back(
        app_.onError.add([](const std::string& what) { engine::log::debug("uncaught error: " + what); }));
    app_.setFrameRate(Constants::frameRate);

    // The search is case-sensitive and looks for a part of the text: "Android Linux" sets ANDROID
    // alone. With no match all three flags are false.
    const std::string& maker = app_.device().manufacturer();
    Constants::iOS = maker.find("iOS") != std::string::npos;
    Constants::WINDOWS = maker.find("Windows") != std::string::npos;
    Constants::ANDROID = maker.find("Android") != std::string::npos;

    // Whole pixels, cut off and not rounded: 1279.6 becomes 1279. This has to precede showLogo(),
    // which centres by these values.
    Constants::FullScreenWidth = static_cast<int>(app_.stage().stageWidth());
    Constants::FullScreenHeight = static_cast<int>(app_.stage().stageHeight());
    Constants::applyScreen(Constants::FullScreenWidth, Constants::FullScreenHeight);

    // The engine's root: Game registers its push observers when it reaches the stage.
    game_ = com::view::Clickable::create<Game>();
    app_.stage().addChild(game_);
    app_.device().setKeepAwake(true);
    showLogo();
    rootCreated();
}

void Main::rootCreated() {
    // On Windows the handlers are not connected, so switching to another window neither pauses the
    // sound nor clears the started flag.
    if (!Constants::WINDOWS) {
        connections_.emplace_back(app_.onActivate.add([this] { onActivate(); }));
        connections_.emplace_back(app_.onDeactivate.add([this] { onDeactivate(); }));
    }
    connections_.emplace_back(app_.onExiting.add([this] { onExiting(); }));
    connections_.emplace_back(app_.onKey.add([this](const engine::AppKeyEvent& k) { onKey(k); }));
    // Started after the handlers are connected, so an event raised during the start is not lost.
    game_->start();
    // The logo stays above the engine's drawing until the first loading scene takes it over.
    if (auto logo = game::common::Assets::Logo_IMAGE; logo && logo->parent() == &app_.stage())
        app_.stage().setChildIndex(logo.get(), app_.stage().numChildren() - 1);
    // Needs the readStore hook from wireServices() if stored sound settings are to be found.
    com::sound::SoundManager::instance()->initPlayState();
}

void Main::showLogo() {
    using game::common::Assets;
    // Any language other than "ft" and "en" gets the default picture.
    const Assets::Picture picture = Config::Device_Lan == "ft"   ? Assets::Picture::Logo_FT
                                    : Config::Device_Lan == "en" ? Assets::Picture::Logo_En
                                                                 : Assets::Picture::Logo;
    auto logo = Assets::getImage(picture);
    logo->setScale(static_cast<float>(Constants::scale));
    // Centred, then raised by 80: on a 960 x 640 screen a logo of 400 x 200 stands at (280, 140).
    logo->setPosition((Constants::FullScreenWidth - logo->width()) / 2,
                      (Constants::FullScreenHeight - logo->height()) / 2 - 80);
    // Kept in a static field so that a later scene can take the logo over and the destructor can
    // still find it.
    Assets::Logo_IMAGE = logo;
    app_.stage().addChild(logo);
}

// Undoes each step of onDeactivate(), so a resource paused there has to be resumed here.
void Main::onActivate() {
    sdk::DataEyeManger::instance()->onActive();
    com::view::ViewRuntime::started = true;
    app_.device().setKeepAwake(true);
    sdk::AccountManager::showBar();
    com::sound::SoundManager::instance()->resumeSound();
    const bool login = com::scene::SceneMgr::instance()->isScene<game::scene::LoginScene>();
    // No ping is sent while the login scene is showing.
    if (!login && hooks.ping) hooks.ping();
    if (hooks.takeBuyDiamondSuccess && hooks.takeBuyDiamondSuccess() && hooks.showMessage) {
        // Before the language texts are loaded, the key itself is shown in place of the text.
        const std::string text = com::langue::Langue::isInited()
                                     ? com::langue::Langue::getLangue("buyDiamondSuccess")
                                     : std::string("buyDiamondSuccess");
        hooks.showMessage(text);
    }
}

// Clearing the started flag also makes the isEngineRunning hook answer false. Keep-awake is
// released so that the screen may switch off in the background.
void Main::onDeactivate() {
    sdk::DataEyeManger::instance()->deActive();
    com::view::ViewRuntime::started = false;
    sdk::AccountManager::hideBar();
    com::sound::SoundManager::instance()->pauseSound();
    app_.device().setKeepAwake(false);
}

// Does not rely on onDeactivate() having run, since on Windows that handler is never connected.
void Main::onExiting() {
    sdk::DataEyeManger::instance()->loginOut();
    sdk::AccountManager::exit();
    game::utils::LocalShareManager::getInstance()->cacheSaveData();
}

void Main::onKey(const engine::AppKeyEvent& key) {
    // Releases are ignored, or each press would flip the switches below twice and leave them
    // unchanged.
    if (!key.down) return;
    using engine::KeyMap;
    // Escape is the back key of a keyboard. The question is asked inside the app: a native message box
    // would stop the main loop, and the embedded server with it, until answered.
    if ((key.keyCode == KeyMap::BACK || key.keyCode == KeyMap::ESCAPE) && !Constants::iOS) {
        // Exit runs only from the callback, so the method returns at once and the loop keeps going
        // while the question is open.
        sdk::AccountManager::ask(
            builtIn("exit_msg"), [] { sdk::AccountManager::exitApp(); }, builtIn("exit"), nullptr,
            builtIn("CANCEL"));
        return;
    }
    if (!key.ctrl) return;
    // Ctrl+E is tested before Shift, so it works with or without it; the shortcuts further down
    // need both keys.
    if (key.keyCode == 'E') {
        if (hooks.goodsAutoTest) hooks.goodsAutoTest();
        return;
    }
    if (!key.shift) return;
    if (key.keyCode == 'P') {
        // Flips a static setting that holds until the next press; the log line tells which state
        // is now in force.
        Config::isWarPass = !Config::isWarPass;
        engine::log::info(std::string("battle skipping ") + (Config::isWarPass ? "on" : "off"));
    } else if (key.keyCode == 'G' && game::utils::DeviceType::getType() == game::utils::DeviceType::DESKTOP) {
        com::dialog::DialogMgr::instance()->openByName("GmView");
    }
}
