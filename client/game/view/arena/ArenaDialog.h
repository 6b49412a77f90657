#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "client/com/dialog/TabDialog.h"

namespace engine {
class TextField;
}
namespace com::components {
class TabButton;
}

namespace game::view::arena {

// The arena: four tabs (ranking, reports, honour exchange, rules) under a head with the honour.
// Opened with 1..3 it starts on that tab, otherwise on the ranking.
class ArenaDialog : public com::dialog::TabDialog {
public:
    static constexpr float WIDTH = 940;
    static constexpr float HEIGHT = 540;
    // The honour at the last arena refresh; the win dialog reads it after an arena battle.
    inline static std::int32_t _hornor = 0;

    ArenaDialog();
    ~ArenaDialog() override;

    engine::Ptr<com::components::TabButton> tab_1, tab_2, tab_3, tab_4;
    engine::Ptr<engine::DisplayObject> btn_close;
    engine::Ptr<engine::TextField> txtfigthNum;

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void show() override;
    void dispose() override;
    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    std::vector<TabReference> listTabReference() override;

private:
    void drawHead();
    void onRanks(const std::vector<std::any>& args);
    void onHonor(const std::vector<std::any>& args);
};

}  // namespace game::view::arena
