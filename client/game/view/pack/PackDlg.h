#pragma once
#include <array>
#include <memory>
#include <vector>

#include "client/game/view/viewBase/PackDlgBase.h"
#include "engine/display/TouchEvent.h"

namespace game::data {
class WidgetData;
}

namespace com::components {
class PageList;
}

namespace game::view::pack {

class PackGrid;
class PackGrids;
class PackTips;

// The bag: equipment, props and materials on pages of 21 cells (owned, empty open and locked cells),
// opening the next locked row for its price, selling the marked items of a page at once, and the item
// popup of a tapped item. Opened with the tab index to show first.
class PackDlg : public viewBase::PackDlgBase {
public:
    static constexpr std::int32_t BAG_TAB[3] = {5, 2, 1};

    PackDlg();

    // Above this many open equipment cells the bag answers no guide key.
    static constexpr int GUIDE_MAX_CELLS = 14;

    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    void select(int index) override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    std::any backParam() const override;
    void init() override;
    void addListenerHandler() override;
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& n) override;
    void dispose() override;
    engine::Ptr<engine::DisplayObject> getGuideDisplay(const std::string& key) override;
    void executeGuideDuz(const std::string& key) override;

    // The cells of the page shown.
    const std::vector<engine::Ptr<PackGrid>>& cells() const;
    const engine::Ptr<PackGrids>& currentPage() const { return grids_; }
    // The row confirmation while it shows.
    engine::Ptr<PackTips> rowTips() const;
    int tabIndex() const { return tab_; }
    int pageNumber() const { return page_; }
    int pageCount() const;
    int openCount() const;
    bool isSelling() const { return selling_; }
    // Cells shaking in sell mode.
    std::size_t tweenLength() const;
    const std::vector<std::shared_ptr<data::WidgetData>>& list() const {
        return lists_[static_cast<std::size_t>(tab_)];
    }

    void turn(int delta);
    void startSelling();
    void cancelSelling();
    void confirmSale();
    void tapCell(int k);

private:
    void buildLists();
    void fillPage();
    void fill(PackGrids& page, int number);
    int wrap(int number) const;
    void onPageReady(const engine::Ptr<engine::DisplayObject>& page);
    void onNeighbour(const engine::Ptr<engine::DisplayObject>& page, int delta);
    void onTurned(const engine::Ptr<engine::DisplayObject>& page, int delta);
    void drawIndicators();
    void showButtons();
    void askRow();
    void sendRow(std::int32_t bagTab, int open);
    void onSoldElsewhere(engine::Event& e);
    void onForged(engine::Event& e);
    void shake();
    void stopShaking();
    // Icons of the sold cells fly to the sell button.
    void flySold(const std::vector<int>& cellsSold);

    std::array<std::vector<std::shared_ptr<data::WidgetData>>, 3> lists_;
    int tab_ = 0;
    int page_ = 1;
    bool selling_ = false;
    std::vector<int> marked_;
    std::vector<std::shared_ptr<data::WidgetData>> pendingSale_;
    engine::Ptr<PackGrids> grids_;
};

}  // namespace game::view::pack
