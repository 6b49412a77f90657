#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::data {
class VipData;
}

namespace game::view::vip {

// One page of the VIP benefits, 740 × 312: what one VIP level gives.
class VipRender : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 740;
    static constexpr float HEIGHT = 312;
    VipRender();

    // The page's text fields by name (txt_vip, txt_best, txt_day, txt_speed, ...).
    engine::Ptr<engine::TextField> field(const std::string& name) const;
    // v.fast / 10 in its shortest decimal form.
    static std::string speedText(int fast);

protected:
    void onDataChanged() override;

private:
    std::map<std::string, engine::Ptr<engine::TextField>> fields_;
};

}  // namespace game::view::vip
