#pragma once
#include <memory>

#include "client/game/view/viewBase/EquipDlgBase.h"

namespace game::data {
class HeroData;
class WidgetData;
}  // namespace game::data

namespace game::view::widget {

class EquipBallBarRendler;
class EquipStatPanel;

// The worn item of one slot: picture, stats and gem sockets, with take off, strengthen, mount and get.
class EquipDlg : public viewBase::EquipDlgBase {
public:
    EquipDlg();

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
