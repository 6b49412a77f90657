/*
 * Fills one row of the report list from the data set on it, and turns a press on its button into a
 * fight request carrying that report's id.
 */
#include "client/game/view/arena/ReportItemView.h"

#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/net/data/c/CColiseumRivalFightInfo.h"
#include "client/game/net/data/vo/ColiseumReportList.h"

namespace game::view::arena {

using Row = std::shared_ptr<net::data::vo::ColiseumReportList>;

ReportItemView::ReportItemView() {
    bgImage->setAlpha(0.5f);
    btn_Scale9Button->setText(com::langue::Langue::getLangue("fc_report_btn"));
    btn_Scale9Button->addEventListener(engine::Event::TRIGGERED, [this](engine::Event& e) { onRevenge(e); });
}

void ReportItemView::onRevenge(engine::Event&) {
    const auto* row = std::any_cast<Row>(&data());
    // The pointer form of any_cast gives null for data of another type, so an unset row ends here,
    // as does a row holding an empty pointer. A report already won sends nothing.
    if (!row || !*row || (*row)->win) return;
    auto req = std::make_shared<net::data::c::CColiseumRivalFightInfo>();
    req->id = (*row)->id;
    req->type = net::data::c::CColiseumRivalFightInfo::TYPE_FIGHT;
    req->index = 0;
    com::utils::ShowLoader::add();
    if (com::view::ViewRuntime::sendData) com::view::ViewRuntime::sendData(req);
}

void ReportItemView::onDataChanged() {
    const auto* row = std::any_cast<Row>(&data());
    if (!row || !*row) return;
    if ((*row)->pic != 0) hero_icon->setPhotoId((*row)->pic);
    txt_1->setText(std::to_string((*row)->combat));
    txt_2->setText((*row)->name);
    const bool won = (*row)->win != 0;
    slSprite->setVisible(won);
    sbSprite->setVisible(!won);
    // A won fight has no revenge, so its button is both greyed and made untouchable. The null
    // filter restores the colours when the row is given a lost report next.
    btn_Scale9Button->setFilter(won ? std::optional<engine::ColorMatrix>(engine::ColorMatrix::greyscale())
                                    : std::nullopt);
    btn_Scale9Button->setTouchable(!won);
}

}  // namespace game::view::arena
