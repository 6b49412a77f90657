#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/display/DisplayObject.h"

namespace app {

// The screens that can be opened on their own by name (game --view NAME): the start-up scenes, the
// town, the login dialogs, every dialog registered in DialogMgr (common and town) and the shared
// components. A view opens on
// the running client (framework started, demo assets, language pack and data bundle loaded); a later
// screen adds its entry to the table in RegisteredViews.cpp.
class RegisteredViews {
public:
    // Opens the view and returns it (on the stage once it is open).
    using Opener = std::function<engine::Ptr<engine::DisplayObject>()>;
    struct Entry {
        std::string kind;  // "scene", "dialog" or "component"
        Opener open;
    };

    // With the client's views.
    RegisteredViews();

    // Adds or replaces an entry.
    void add(const std::string& name, std::string kind, Opener open);
    // In name order.
    std::vector<std::string> names() const;
    bool contains(const std::string& name) const { return entries_.count(name) > 0; }
    // The kind of a registered view; throws engine::Error for an unknown name.
    const std::string& kind(const std::string& name) const;
    // Opens it; throws engine::Error for an unknown name or a view that did not open.
    engine::Ptr<engine::DisplayObject> open(const std::string& name) const;

private:
    std::map<std::string, Entry> entries_;
};

}  // namespace app
