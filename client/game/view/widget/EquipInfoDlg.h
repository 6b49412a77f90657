#pragma once
#include <memory>

#include "client/com/dialog/Dialog.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// The item information popup over a copy of an item row: picture, quality frame, name and description.
// A row with `isPack` false is shown for looking only.
class EquipInfoDlg : public com::dialog::Dialog {
public:
    EquipInfoDlg();

    engine::Ptr<engine::Image> icon, quality;
    engine::Ptr<engine::TextField> txt_name, txt_des;
    engine::Ptr<engine::Button> btn_close;

    // Opens the popup on a look-only copy (isPack false, Price 0); the table row stays as it is.
    static void lookAt(const std::shared_ptr<game::data::Goods>& row);
    static std::shared_ptr<game::data::Goods> lookOnly(const game::data::Goods& row);

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    const std::shared_ptr<game::data::Goods>& goods() const { return goods_; }

private:
    std::shared_ptr<game::data::Goods> goods_;
};

}  // namespace game::view::widget
