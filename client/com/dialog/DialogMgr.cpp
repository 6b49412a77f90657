/*
 * Opens, stacks and removes dialogs, holding one instance per class. The static table from
 * classes() turns names into classes for openByName, while the member maps, keyed by qualified
 * class name, hold the live instance, its class, background and close connection; openList_ keeps
 * the opening order. open reuses or makes the instance, places the background and then the dialog
 * on the layer, and listens for CLOSE_CONTAINER. That signal leads to deleteDlg, which undoes
 * those steps and shows the last remaining dialog. init has to supply the layer first for anything
 * to appear.
 */
#include "client/com/dialog/DialogMgr.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "client/com/singleton/Singleton.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Constants.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Log.h"

namespace com::dialog {
namespace {

// The manager's translucent background: it takes every touch inside it whatever its alpha, so a dialog
// opened with alpha 0 still blocks the screen under it.
class TouchBlocker final : public engine::Sprite {
public:
    engine::DisplayObject* hitTest(engine::Point local, bool forTouch) override {
        if (!visible() || (forTouch && !touchable())) return nullptr;
        // The answer is the blocker itself and not the picture inside it. The area comes from the
        // children's bounds, so the picture's size decides how much of the screen is covered.
        return getBounds(this).contains(local) ? this : nullptr;
    }
};

}  // namespace

using game::common::Constants;

std::shared_ptr<DialogMgr> DialogMgr::instance() {
    return com::singleton::Singleton::getInstance<DialogMgr>();
}

std::string DialogMgr::nameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. With this
    // ABI, N3com6dialog6DialogE becomes com::dialog::Dialog; if demangling fails, the raw name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::map<std::string, DialogMgr::DialogClass>& DialogMgr::classes() {
    // A function-local static is built on first use, so a registration made during static
    // initialization already finds the map ready.
    static std::map<std::string, DialogClass> byName;
    return byName;
}

void DialogMgr::addClass(const std::string& shortName, const DialogClass& dialogClass) {
    // Both keys lead to the same class, and registering a name again replaces its entry.
    classes()[shortName] = dialogClass;
    classes()[dialogClass.name] = dialogClass;
}

DialogMgr::DialogClass DialogMgr::classByName(const std::string& name) {
    auto it = classes().find(name);
    return it == classes().end() ? DialogClass{} : it->second;
}

std::vector<std::string> DialogMgr::registeredNames() {
    std::vector<std::string> names;
    for (const auto& [name, dialogClass] : classes())
        if (name != dialogClass.name) names.push_back(name);
    return names;
}

std::vector<DialogMgr::DialogClass> DialogMgr::registeredClasses() {
    std::map<std::string, DialogClass> unique;
    // emplace keeps the first entry for a qualified name, so a class with several short names
    // appears once, and the result is sorted by qualified name.
    for (const auto& [name, c] : classes()) unique.emplace(c.name, c);
    std::vector<DialogClass> out;
    for (auto& [name, c] : unique) out.push_back(c);
    return out;
}

bool DialogMgr::isEmpty() {
    return instance()->openList_.empty();
}

DialogMgr::DialogClass DialogMgr::classOf(const Dialog& dialog) const {
    // typeid on a reference gives the object's actual derived class, not Dialog. If that class is
    // not recorded, the result carries the name but no way to make an instance.
    const std::string name = nameOf(typeid(dialog));
    auto it = registeredClasses_.find(name);
    return it == registeredClasses_.end() ? DialogClass{name, {}} : it->second;
}

engine::Ptr<Dialog> DialogMgr::open(const DialogClass& dialogClass, const std::any& parameter,
                                    const Callback& okFunction, const Callback& cancelFunction,
                                    const std::string& mode, std::uint32_t, double alpha) {
    if (!com::view::ViewRuntime::started || !dialogClass) return nullptr;
    // A dialog already on screen is returned as it is: the new parameter, callbacks and mode are
    // not applied.
    if (isShow(dialogClass)) return registered_[dialogClass.name];
    // isVisible is a request to stay shown under other dialogs, not the current state; dialogs
    // without it are hidden.
    for (const auto& d : openList_)
        if (!d->isVisible) d->setVisible(false);
    engine::Ptr<Dialog> dialog;
    // A cached dialog stays in registered_ after closing, so it is found here and make is not
    // called again.
    if (auto it = registered_.find(dialogClass.name); it != registered_.end()) dialog = it->second;
    if (!dialog) {
        if (!dialogClass.make) return nullptr;
        // In com::dialog::Dialog the last colon is at index 12, so the display name starts at 13
        // and reads Dialog. Without a colon, npos + 1 wraps to 0 and the full name is used.
        dialog = dialogClass.make();
        // Named after its class, so that paths through the display tree find it.
        if (dialog && dialog->name().empty())
            dialog->setName(dialogClass.name.substr(dialogClass.name.rfind(':') + 1));
        registered_[dialogClass.name] = dialog;
        registeredClasses_[dialogClass.name] = dialogClass;
    }
    openList_.push_back(dialog);

    const float w = static_cast<float>(Constants::virtualWidth),
                h = static_cast<float>(Constants::virtualHeight);
    // A background supplied by the dialog wins whatever the mode. Without one, only the
    // translucence mode creates a blocker; other modes leave the dialog without a background.
    if (auto own = dialog->background()) {
        own->setWidth(w);
        own->setHeight(h);
        backgrounds_[dialogClass.name] = own;
        if (layer_) layer_->addChild(own);
    } else if (mode == Dialog::OPEN_MODE_TRANSLUCENCE) {
        auto bg = std::make_shared<TouchBlocker>();
        auto picture = game::common::Assets::getImage(game::common::Assets::Picture::Alpha_Backgroud);
        picture->setWidth(w);
        picture->setHeight(h);
        bg->addChild(picture);
        // The fade starts from 0, but touches are blocked from the first moment because the
        // blocker's hit test ignores alpha.
        bg->setAlpha(0);
        backgrounds_[dialogClass.name] = bg;
        if (layer_) layer_->addChild(bg);
        engine::TweenOptions fade;
        fade.properties = {{"alpha", static_cast<float>(alpha)}};
        com::view::ViewRuntime::juggler().tween(bg, 0.5, fade);
    }

    // The dialog joins the layer after its background, which puts it above it in the child order.
    dialog->open(layer_, parameter, okFunction, cancelFunction);
    if (layer_) layer_->setScale(static_cast<float>(Constants::scale));
    // The dialog holds this listener, so a strong pointer inside it would form a cycle and keep
    // the dialog alive.
    std::weak_ptr<Dialog> weak = dialog;
    // A connection left from an earlier opening is dropped first, so that one close signal is not
    // answered twice.
    closeListeners_[dialogClass.name].disconnect();
    closeListeners_[dialogClass.name] =
        dialog->addEventListener(Dialog::CLOSE_CONTAINER, [weak](engine::Event&) {
            if (auto d = weak.lock()) DialogMgr::instance()->deleteDlg(d.get());
        });
    return dialog;
}

engine::Ptr<Dialog> DialogMgr::openByName(const std::string& name, const std::any& parameter,
                                          const Callback& okFunction, const Callback& cancelFunction) {
    auto dialogClass = classByName(name);
    if (!dialogClass) {
        engine::log::warn("DialogMgr: no dialog class named '" + name + "'");
        return nullptr;
    }
    // The default mode and alpha apply: a translucent background at 0.5, unless the dialog brings
    // its own.
    return open(dialogClass, parameter, okFunction, cancelFunction);
}

engine::Ptr<Dialog> DialogMgr::getTopDialog() const {
    if (!layer_ || layer_->numChildren() == 0) return nullptr;
    // The cast gives null when the topmost child is not a dialog.
    return std::dynamic_pointer_cast<Dialog>(layer_->getChildAt(layer_->numChildren() - 1));
}

void DialogMgr::closeDialog(const DialogClass& dialogClass) {
    if (auto d = getDlg(dialogClass)) d->close();
}

void DialogMgr::deleteDlg(const Dialog* dialog) {
    // The key comes from the object's actual class through nameOf, the same function
    // DialogClass::of uses, so it matches the key open stored.
    if (dialog) deleteDlg(nameOf(typeid(*dialog)));
}

void DialogMgr::deleteDlg(const std::string& name) {
    // This local reference keeps the dialog alive while the list and maps below let go of it.
    engine::Ptr<Dialog> dialog;
    if (auto it = registered_.find(name); it != registered_.end()) dialog = it->second;
    if (!openList_.empty()) {
        if (dialog) std::erase(openList_, dialog);
        // The most recently opened of the remaining dialogs is shown again, even when the one
        // removed was not on top.
        if (!openList_.empty()) openList_.back()->setVisible(true);
    }
    bool cached = false;
    if (dialog) {
        cached = dialog->isCache;
        if (auto it = closeListeners_.find(name); it != closeListeners_.end()) {
            it->second.disconnect();
            closeListeners_.erase(it);
        }
        dialog->removeFromParent(!cached);
    }
    if (auto it = backgrounds_.find(name); it != backgrounds_.end()) {
        auto bg = it->second;
        backgrounds_.erase(it);
        // The fade may still be running if the dialog closes quickly, so its tween is stopped
        // before the background goes.
        if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().removeTweens(bg.get());
        const bool own = dialog && dialog->background() == bg;
        // The dialog's own background goes with the dialog; the manager's is released here.
        bg->removeFromParent(!own);
    }
    // A cached dialog keeps its entries; having lost its parent it no longer counts as shown, so
    // open can place it again.
    if (!cached) {
        registered_.erase(name);
        registeredClasses_.erase(name);
    }
}

void DialogMgr::closeAllDialog() {
    // The names are copied first because deleteDlg erases from registered_, which would invalidate
    // the iterator of a direct loop.
    std::vector<std::string> names;
    for (const auto& [name, dialog] : registered_) names.push_back(name);
    for (const auto& name : names) deleteDlg(name);
    game::manager::ZRFunctionManager::executeFunction(game::manager::ZRGlobalDef::PLAY_CITY_ANIMATABLE);
}

engine::Ptr<Dialog> DialogMgr::getDlg(const DialogClass& dialogClass) const {
    auto it = registered_.find(dialogClass.name);
    return it == registered_.end() ? nullptr : it->second;
}

bool DialogMgr::isShow(const DialogClass& dialogClass) const {
    auto d = getDlg(dialogClass);
    // Being registered is not enough, since a closed cached dialog stays in the map; it must also
    // have a parent.
    return d && d->parent() != nullptr;
}

com::scene::SceneMgr::SceneClass DialogMgr::currScene() const {
    return com::scene::SceneMgr::instance()->sceneClass();
}

std::vector<DialogMgr::DialogClass> DialogMgr::currDialogs() const {
    std::vector<DialogClass> out;
    for (const auto& d : openList_) out.push_back(classOf(*d));
    return out;
}

std::vector<std::any> DialogMgr::currDialogParams() const {
    std::vector<std::any> out;
    // The order is that of openList_, as in currDialogs, so equal indexes in the two results refer
    // to the same dialog.
    for (const auto& d : openList_) out.push_back(d->backParam());
    return out;
}

void DialogMgr::isVisibleDialogs(bool flag) {
    // Only dialogs open now are marked, and nothing is shown or hidden here; the flag takes effect
    // when the next dialog opens.
    for (const auto& d : openList_) d->isVisible = flag;
}

engine::Ptr<engine::DisplayObject> DialogMgr::backgroundOf(const DialogClass& dialogClass) const {
    auto it = backgrounds_.find(dialogClass.name);
    return it == backgrounds_.end() ? nullptr : it->second;
}

}  // namespace com::dialog
