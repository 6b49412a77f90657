#pragma once
#include <array>

#include "client/com/view/View.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The achievements' overview tab: under its list the total bar over the whole width and one bar for
// each section beside each other, each with its caption and its done / total text.
class OverallBase : public com::view::View {
public:
    static constexpr float TOTAL_BAR = 646, SECTION_BAR = 273, BAR_H = 32;
    // The list's room above the bars.
    static constexpr float LIST_H = 262;

    OverallBase();

    engine::Ptr<engine::TextField> Progress1, Progress2, Progress3, Progress4;
    engine::Ptr<engine::Scale9Image> par_1, par_2, par_3, par_4;
    engine::Ptr<engine::Scale9Image> parBg1, parBg2, parBg3, parBg4;
    engine::Ptr<engine::TextField> ProgressRate1, ProgressRate2, ProgressRate3, ProgressRate4;
};

}  // namespace game::view::viewBase
