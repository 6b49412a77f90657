#pragma once
#include <any>
#include <vector>

#include "client/com/view/View.h"
#include "engine/ui/ListItemRenderer.h"

namespace engine {
class List;
class Sprite;
class TextField;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::arena {

class ArenaCreateNameRender;

// One battle report: victory or defeat mark, the opponent's portrait, name and power, and revenge for a
// lost fight.
class ReportItemView : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 700;
    static constexpr float HEIGHT = 88;
    ReportItemView();

    engine::Ptr<engine::Sprite> slSprite, sbSprite;
    engine::Ptr<engine::TextField> txt_1, txt_2;
    engine::Ptr<ArenaCreateNameRender> hero_icon;
    engine::Ptr<com::components::Scale9Button> btn_Scale9Button;

protected:
    void onDataChanged() override;
};

// The reports tab: the manager's reports, latest first.
class ReportView : public com::view::View {
public:
    ReportView();
    engine::Ptr<engine::List> list_hero;
    void init() override;
    void show() override;
    void dispose() override;

private:
    void onReports(const std::vector<std::any>& args);
};

}  // namespace game::view::arena
