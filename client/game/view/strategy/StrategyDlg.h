#pragma once
#include <any>
#include <string>

#include "client/game/view/viewBase/StrategyDlgBase.h"

namespace game::view::strategy {

// Strategy tips: two tabs of cards; a tap on a card opens the feature its title names.
class StrategyDlg : public viewBase::StrategyDlgBase {
public:
    static void install();
    // The screen a card title opens and its parameter; empty when the title names none. `unlock` is the
    // function id to test first (0: none).
    struct Jump {
        std::string screen;
        std::any parameter;
        std::uint32_t unlock = 0;
    };
    static Jump jumpOf(const std::string& title);

    StrategyDlg();
    void addListenerHandler() override;
    void openTweenComplete() override;
    void selectTab(int index);
    int tab() const { return tab_; }

private:
    void onTab(engine::Event& e);
    void onPick(engine::Event& e);
    int tab_ = -1;
};

}  // namespace game::view::strategy
