/*
 * Files five of the bar's buttons in DisparkControl::dicDisplay under their own names, replacing
 * any earlier entries.
 */
#include "client/game/view/city/CityMenuBar.h"

#include "client/game/view/dispark/DisparkControl.h"

namespace game::view::city {

void CityMenuBar::init() {
    for (const auto& b : {btn_pic, btn_bag, btn_mail, btn_reward, btn_xingyun})
        dispark::DisparkControl::dicDisplay[b->name()] = b;
}

}  // namespace game::view::city
