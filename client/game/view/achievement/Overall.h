#pragma once
#include <array>

#include "client/game/view/achievement/TaskList.h"
#include "client/game/view/viewBase/OverallBase.h"

namespace game::view::achievement {

class AchievementData;

// The overview tab: every current achievement above the progress of the sections 2, 3, 4 and in total.
// It asks for the list once when the store has none yet.
class Overall : public viewBase::OverallBase {
public:
    // What one bar shows: done of total and the fill width for a bar of `width`.
    struct Bar {
        int done = 0, total = 0;
        float fill = 0;
        std::string text() const { return std::to_string(done) + " / " + std::to_string(total); }
    };
    static Bar sectionBar(const AchievementData& store, int section);

    void init() override;
    void addListenerHandler() override;
    void dispose() override;

    // Redraws the list and the bars from the store (nothing before it has a list).
    void restItemRender();
    void showProgress();

    engine::Ptr<TaskList> list;

private:
    void onList(engine::Event& event);
    void clipFills();
    // Bar 1 is the total, 2 to 4 the sections.
    void clipFill(int bar, float width);
    // Over each fill, bar 1 first: the clip's width is the part of the fill that shows.
    std::array<engine::Ptr<engine::Sprite>, 4> clips_;
};

}  // namespace game::view::achievement
