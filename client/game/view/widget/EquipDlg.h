#pragma once
#include <memory>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::data {
class HeroData;
class WidgetData;
}  // namespace game::data

namespace game::view::widget {

class EquipBallBarRendler;
class EquipStatPanel;

// The worn item of one slot: picture, stats and gem sockets, with take off, strengthen, mount and get.
class EquipDlg : public com::dialog::Dialog {
public:
    EquipDlg();

    engine::Ptr<com::components::Scale9Button> replace_Scale9Button, strengthen_Scale9Button,
        embed_Scale9Button, fall_Scale9Button;
    engine::Ptr<engine::Image> icon, quality;
    engine::Ptr<engine::TextField> nameTxt;
    engine::Ptr<EquipStatPanel> stats;
    engine::Ptr<EquipBallBarRendler> ballBar;

    void init() override;
    void addListenerHandler() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;

private:
    void onButton(engine::Event& e);
    std::shared_ptr<game::data::WidgetData> item_;
    std::shared_ptr<game::data::HeroData> hero_;
};

}  // namespace game::view::widget
