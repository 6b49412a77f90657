#pragma once
#include <memory>
#include <vector>

#include "client/com/dialog/Dialog.h"
#include "client/game/view/widget/GoodsDropList.h"
#include "client/game/view/widget/GoodsGuideForgeView.h"
#include "client/game/view/widget/GoodsGuideList.h"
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

    engine::Ptr<GoodsGuideList> list;
    engine::Ptr<GoodsDropList> view_drop;         // made on first need, then reused
    engine::Ptr<GoodsGuideForgeView> view_forge;  // made on first need, then reused

    // The rows for a hero level and an item sort, best first (look-only copies).
    static std::vector<std::shared_ptr<game::data::Goods>> rowsFor(int level, int sort);

    void init() override;
    void show() override;
    void close() override;
    void dispose() override;
    // Selects row k, which shows how to get its piece.
    void pick(std::size_t k) { list->select(k); }
    int picked() const { return list->selected(); }
    // The panel chosen for the picked piece (null when it has neither recipe nor drop places).
    engine::Ptr<com::view::Clickable> sidePanel() const { return side_; }

protected:
    void addListenerHandler() override;

private:
    void onPicked(const std::shared_ptr<game::data::Goods>& item);
    engine::Ptr<com::view::Clickable> side_;
};

}  // namespace game::view::widget
