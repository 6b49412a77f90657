#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace game::view::component {

// The rule of tabs that follow function unlocking. A locked tab sends the selection back to the last
// accepted tab, checked again without a second tip; when that one is locked too (or is the refused tab
// itself) no tab stays selected, so the selection never bounces between locked tabs.
class UnlockTabGate {
public:
    // Whether the function is open; `withTip` is false while checking the way back.
    using IsOpen = std::function<bool(std::uint32_t id, bool withTip)>;
    enum class Outcome { Outside, Accepted, Back, NoTab };
    struct Verdict {
        Outcome outcome = Outcome::Outside;
        int select = -1;  // the tab to select next (Back), -1 for none (NoTab)
    };

    explicit UnlockTabGate(std::vector<std::uint32_t> ids) : ids_(std::move(ids)) {}

    Verdict onSelect(int index, const IsOpen& isOpen);
    std::uint32_t idOf(int index) const;
    bool contains(int index) const { return index >= 0 && index < static_cast<int>(ids_.size()); }

    // The last tab whose selection was accepted.
    int curPage = 0;

private:
    std::vector<std::uint32_t> ids_;
    bool goingBack_ = false;
};

}  // namespace game::view::component
