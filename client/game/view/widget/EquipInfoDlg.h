#pragma once
#include <memory>

#include "client/com/dialog/Dialog.h"
#include "client/game/view/widget/GoodsDropList.h"
#include "client/game/view/widget/GoodsGuideForgeView.h"
#include "client/game/view/widget/GoodsGuideInfoView.h"
#include "engine/display/Button.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// The item information popup over a copy of an item or an owned item: the item panel and, beside it, the
// places the item drops. From the bag (`isPack` true) it sells the item and leads gems to the orbs.
class EquipInfoDlg : public com::dialog::Dialog {
public:
    EquipInfoDlg();

    engine::Ptr<GoodsGuideInfoView> view_goodsInfo;
    engine::Ptr<GoodsDropList> view_drop;         // null without drop places
    engine::Ptr<GoodsGuideForgeView> view_forge;  // bag items that a recipe makes

    // Opens the popup on a look-only copy (isPack false, Price 0); the table row stays as it is.
    static void lookAt(const std::shared_ptr<game::data::Goods>& row);
    static std::shared_ptr<game::data::Goods> lookOnly(const game::data::Goods& row);

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void close() override;
    void dispose() override;
    const std::shared_ptr<game::data::Goods>& goods() const { return goods_; }

    // Enters a stage from a guide: back to the current scene (the town after a battle) with the open dialogs.
    static void enterStage(std::int32_t stage);

    // The OK action in bag mode: the sale, after the owned and price checks.
    virtual void onChangeForgeViewHandler();

protected:
    void addListenerHandler() override;

private:
    // "12_1" with a stage id: the stage's battle, coming back to the dialogs open now.
    void onChangeBattle(std::int32_t stage);
    void build();
    std::shared_ptr<game::data::Goods> goods_;
};

}  // namespace game::view::widget
