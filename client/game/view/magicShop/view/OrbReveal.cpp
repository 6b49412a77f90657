/*
 * Packs icons into the record a reward dialog is opened with and hands it over by class name, so
 * this code needs no include of that dialog. The single-icon and orb overloads end in the vector
 * one.
 */
#include "client/game/view/magicShop/view/OrbReveal.h"

#include <any>
#include <map>
#include <vector>

#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"

namespace game::view::magicShop::view {

void OrbReveal::open(const game::data::IconData& icon, const std::string& sound) {
    open(std::vector<game::data::IconData>{icon}, sound);
}

void OrbReveal::open(const std::vector<game::data::IconData>& icons, const std::string& sound) {
    std::vector<std::any> vector;
    // Each icon is copied into its own shared_ptr, so the record does not depend on the caller's
    // vector.
    for (const auto& icon : icons) vector.emplace_back(std::make_shared<game::data::IconData>(icon));
    std::map<std::string, std::any> record{{"vector", vector},
                                           {"effectName", std::string("effect_036")},
                                           {"effectSound", sound},
                                           {"effectFrame", 299}};
    auto dialogs = com::dialog::DialogMgr::instance();
    if (com::dialog::DialogMgr::classByName("GetGoodsAwardEffectDia"))
        dialogs->openByName("GetGoodsAwardEffectDia", record);
}

// Picture, name and quality come from the goods row of orb.type; without a row the orb's own
// quality picks the frame and both texts stay empty.
game::data::IconData OrbReveal::iconOf(const data::GetMagicOrbs& orb, int level) {
    game::data::IconData icon;
    auto row = game::data::Goods::goods.getValue(orb.type);
    icon.IconId = static_cast<std::uint32_t>(orb.id);
    icon.IconType = static_cast<std::uint32_t>(orb.type);
    icon.QualityTrue = common::Res::getQualityToolTextures(row ? row->quality : orb.quality);
    icon.IconTrue = row ? row->picture : std::string();
    icon.Name = row ? row->name : std::string();
    icon.Num = "Lv " + std::to_string(level);
    return icon;
}

// The search starts at the parent, so a view that is itself a dialog is not marked.
void OrbReveal::keepVisible(const engine::DisplayObject& view) {
    for (auto* p = view.parent(); p; p = p->parent())
        if (auto* dialog = dynamic_cast<com::dialog::Dialog*>(p)) {
            dialog->isVisible = true;
            return;
        }
}

}  // namespace game::view::magicShop::view
