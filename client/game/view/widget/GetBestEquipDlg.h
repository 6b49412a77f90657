#pragma once
#include <memory>
#include <vector>

#include "client/com/dialog/Dialog.h"
#include "client/game/view/widget/GoodsDropList.h"
#include "client/game/view/widget/GoodsGuideForgeView.h"
#include "client/game/view/widget/GoodsGuideListRender.h"
#include "engine/display/Button.h"

namespace game::data {
class Goods;
}

namespace game::view::widget {

// The better-equipment guide: the pieces of one item sort a hero of a level can wear, best first, and the
// next better one above that level. A picked piece shows beside the list how to get it: its recipe or the
// places it drops. Opened with {"level": hero level, "type": item sort}.
class GetBestEquipDlg : public com::dialog::Dialog {
public:
    GetBestEquipDlg();

    engine::Ptr<engine::Button> btn_close;
    std::vector<engine::Ptr<GoodsGuideListRender>> rows;
    engine::Ptr<GoodsDropList> view_drop;         // made on first need, then reused
    engine::Ptr<GoodsGuideForgeView> view_forge;  // made on first need, then reused

    // The rows for a hero level and an item sort, best first (look-only copies).
    static std::vector<std::shared_ptr<game::data::Goods>> rowsFor(int level, int sort);

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void close() override;
    void dispose() override;
    // Shows how to get the piece of row k.
    void pick(std::size_t k);
    int picked() const { return picked_; }

protected:
    void addListenerHandler() override;

private:
    engine::Ptr<engine::Sprite> list_;
    int picked_ = -1;
};

}  // namespace game::view::widget
