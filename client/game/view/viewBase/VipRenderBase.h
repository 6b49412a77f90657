#pragma once
#include <map>
#include <string>

#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One page of the VIP benefits, 740 × 312: the title and five lines of 21 text fields in all.
class VipRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 740;
    static constexpr float HEIGHT = 312;
    VipRenderBase();

    // The page's text fields by name (txt_vip, txt_best, txt_day, txt_speed, ...).
    engine::Ptr<engine::TextField> field(const std::string& name) const;
    // Sets the fields of each line one after another as their texts run, a word's gap apart, so that a
    // line reads as one sentence whatever its texts' lengths.
    void flowLines();

protected:
    std::map<std::string, engine::Ptr<engine::TextField>> fields_;
};

}  // namespace game::view::viewBase
