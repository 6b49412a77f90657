/*
 * Builds a popup line from its row: make() stores the row before initOnce(), because init() reads
 * the text from it.
 */
#include "client/game/view/dispark/DisparkRender.h"

#include "client/game/data/DisparkData.h"

namespace game::view::dispark {

engine::Ptr<DisparkRender> DisparkRender::make(std::shared_ptr<data::DisparkData> row) {
    auto line = std::make_shared<DisparkRender>();
    line->disparkData = std::move(row);
    line->initOnce();
    return line;
}

void DisparkRender::init() {
    txtContent->setText(disparkData ? disparkData->tips : std::string{});
}

}  // namespace game::view::dispark
