#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/com/dialog/Dialog.h"
#include "client/com/scene/SceneMgr.h"
#include "engine/display/Sprite.h"
#include "engine/signal/Connection.h"

namespace com::dialog {

// Opens dialogs by class on the panel layer, one instance per class, each over a background; hides the
// lower ones unless they ask to stay visible; removes and disposes a dialog when it closes (cached
// dialogs are kept for the next opening).
class DialogMgr {
public:
    using Callback = IDialog::Callback;

    // A dialog class: its qualified name (the registry key) and how to make one.
    struct DialogClass {
        std::string name;
        std::function<engine::Ptr<Dialog>()> make;
        explicit operator bool() const { return !name.empty(); }
        bool operator==(const DialogClass& o) const { return name == o.name; }
        template <class T>
        static DialogClass of() {
            static_assert(std::is_base_of_v<Dialog, T>, "a dialog class derives from Dialog");
            return DialogClass{nameOf(typeid(T)), [] { return com::view::Clickable::create<T>(); }};
        }
    };

    static std::shared_ptr<DialogMgr> instance();
    // The qualified class name of a type (demangled).
    static std::string nameOf(const std::type_info& type);

    // Lets code open T by a short name (openByName("VipDlg")); the qualified name works too.
    template <class T>
    static void registerDialog(const std::string& shortName) {
        addClass(shortName, DialogClass::of<T>());
    }
    // The class registered under that name; empty when none.
    static DialogClass classByName(const std::string& name);
    // The short names given to registerDialog, in name order.
    static std::vector<std::string> registeredNames();
    // Every registered class once (short names and qualified names lead to the same class).
    static std::vector<DialogClass> registeredClasses();

    static bool isEmpty();
    void init(const engine::Ptr<engine::Sprite>& layer) { layer_ = layer; }
    const engine::Ptr<engine::Sprite>& layer() const { return layer_; }

    // Null while the display engine is stopped; the open instance, unchanged, when the class is open.
    engine::Ptr<Dialog> open(const DialogClass& dialogClass, const std::any& parameter = {},
                             const Callback& okFunction = {}, const Callback& cancelFunction = {},
                             const std::string& mode = Dialog::OPEN_MODE_TRANSLUCENCE,
                             std::uint32_t color = 0, double alpha = 0.5);
    template <class T>
    engine::Ptr<T> open(const std::any& parameter = {}, const Callback& okFunction = {},
                        const Callback& cancelFunction = {},
                        const std::string& mode = Dialog::OPEN_MODE_TRANSLUCENCE, std::uint32_t color = 0,
                        double alpha = 0.5) {
        return std::dynamic_pointer_cast<T>(
            open(DialogClass::of<T>(), parameter, okFunction, cancelFunction, mode, color, alpha));
    }
    // Null (and a log line) when no class is registered under the name.
    engine::Ptr<Dialog> openByName(const std::string& name, const std::any& parameter = {},
                                   const Callback& okFunction = {}, const Callback& cancelFunction = {});

    engine::Ptr<Dialog> getTopDialog() const;
    void deleteDlgByClass(const DialogClass& dialogClass) { deleteDlg(dialogClass.name); }
    void closeDialog(const DialogClass& dialogClass);
    void deleteDlg(const Dialog* dialog);
    void deleteDlg(const DialogClass& dialogClass) { deleteDlg(dialogClass.name); }
    template <class T>
    void deleteDlg() {
        deleteDlg(nameOf(typeid(T)));
    }
    void closeAllDialog();
    engine::Ptr<Dialog> getDlg(const DialogClass& dialogClass) const;
    template <class T>
    engine::Ptr<T> getDlg() const {
        return std::dynamic_pointer_cast<T>(getDlg(DialogClass::of<T>()));
    }
    bool isShow(const DialogClass& dialogClass) const;
    template <class T>
    bool isShow() const {
        return isShow(DialogClass::of<T>());
    }
    com::scene::SceneMgr::SceneClass currScene() const;
    std::vector<DialogClass> currDialogs() const;
    std::vector<std::any> currDialogParams() const;
    void isVisibleDialogs(bool flag);

    // The background shown under the dialog of that class, or null.
    engine::Ptr<engine::DisplayObject> backgroundOf(const DialogClass& dialogClass) const;
    const std::vector<engine::Ptr<Dialog>>& openList() const { return openList_; }

private:
    static void addClass(const std::string& shortName, const DialogClass& dialogClass);
    static std::map<std::string, DialogClass>& classes();
    void deleteDlg(const std::string& name);
    DialogClass classOf(const Dialog& dialog) const;

    engine::Ptr<engine::Sprite> layer_;
    std::map<std::string, engine::Ptr<Dialog>> registered_;
    std::map<std::string, DialogClass> registeredClasses_;
    std::map<std::string, engine::Ptr<engine::DisplayObject>> backgrounds_;
    std::map<std::string, engine::Connection> closeListeners_;
    std::vector<engine::Ptr<Dialog>> openList_;
};

}  // namespace com::dialog
