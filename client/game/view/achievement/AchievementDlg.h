#pragma once
#include <array>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/game/net/data/vo/AttainInfo.h"
#include "engine/display/Button.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::achievement {

class AchievementData;

// The achievements: an overview with the total bar and one bar per section above the current list,
// and one list per section; a tap on a reached achievement claims it.
class AchievementDlg : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 900;
    static constexpr float HEIGHT = 560;
    static constexpr float TOTAL_BAR = 646;
    static constexpr float SECTION_BAR = 273;

    // What one bar shows: done of total and the fill width for a bar of `width`.
    struct Bar {
        int done = 0, total = 0;
        float fill = 0;
        std::string text() const { return std::to_string(done) + " / " + std::to_string(total); }
    };
    static Bar sectionBar(const AchievementData& store, int section);
    // The entries a list shows: not daily, not id 0; claimable first, then by id.
    static std::vector<std::shared_ptr<game::net::data::vo::AttainInfo>> listed(
        const std::vector<std::shared_ptr<game::net::data::vo::AttainInfo>>& entries);

    AchievementDlg();
    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;

    std::array<engine::Ptr<com::components::Scale9Button>, 4> tabs{};
    std::array<engine::Ptr<engine::Scale9Image>, 4> par{};
    std::array<engine::Ptr<engine::TextField>, 4> ProgressRate{};
    engine::Ptr<engine::List> list;
    engine::Ptr<engine::Button> btn_close;
    int tab() const { return tab_; }
    void selectTab(int t);

private:
    void refresh();
    void onTab(engine::Event& event);
    void onPick(engine::Event& event);
    void onList(engine::Event& event);

    int tab_ = 0;
    engine::Connection update_;
};

}  // namespace game::view::achievement
