/*
 * Shows chat lines as fixed-height rows in a bottom-aligned, scrolling list that cannot be
 * selected. restItemRender is the way in: it wraps the text in a ChatRow and adds it to the
 * collection, and the list hands that row to a ZRTextField, which displays it.
 */
#include "client/game/view/chat/base/ZRMessageList.h"

#include "client/com/view/ViewRuntime.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListCollection.h"

namespace game::view::chat::base {

ZRTextField::ZRTextField() {
    engine::TextFormat format;
    format.size = 24;
    format.bold = true;
    format.color = 0xFFCC00;
    format.hAlign = engine::HAlign::Left;
    format.vAlign = engine::VAlign::Center;
    field = engine::TextField::create(com::view::ViewRuntime::fonts(), ZRMessageList::ROW_WIDTH,
                                      ZRMessageList::ROW_HEIGHT, "", format);
    field->setTouchable(false);
    field->setName("txt_row");
    addChild(field);
    setSize(ZRMessageList::ROW_WIDTH, ZRMessageList::ROW_HEIGHT);
}

void ZRTextField::onDataChanged() {
    // A cell whose data is not a ChatRow gets an empty text, so nothing of its previous row stays
    // visible.
    const auto* row = std::any_cast<ChatRow>(&data());
    field->setText(row ? row->html : std::string());
}

ZRMessageList::ZRMessageList() {
    engine::ListLayout layout;
    layout.setGap(1);
    layout.paddingBottom = 4;
    setLayout(layout);
    setItemSize(ROW_WIDTH, ROW_HEIGHT);
    setBottomAligned(true);
    setSelectable(false);
    setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    setVerticalScrollPolicy(engine::ScrollPolicy::On);
    setItemRendererFactory([] { return std::make_shared<ZRTextField>(); });
    setDataProvider(std::make_shared<engine::ListCollection>());
}

void ZRMessageList::restItemRender(const std::string* html) {
    if (!dataProvider()) setDataProvider(std::make_shared<engine::ListCollection>());
    if (!html) {
        // Emptying swaps in a new collection but leaves nextKey_ running, so keys are not used
        // again after a clear.
        setDataProvider(std::make_shared<engine::ListCollection>());
        return;
    }
    if (html->empty()) return;
    dataProvider()->addItem(ChatRow{*html, ++nextKey_});
    // One row is added per call, so dropping one is enough to keep the limit: the 201st row pushes
    // out the oldest.
    if (dataProvider()->size() > MAX_ROWS) dataProvider()->removeItemAt(0);
}

std::size_t ZRMessageList::rowCount() const {
    return dataProvider() ? dataProvider()->size() : 0;
}

// The caller must keep i below rowCount() and make sure a collection is set; neither is checked
// here.
std::string ZRMessageList::rowAt(std::size_t i) const {
    return dataProvider()->get<ChatRow>(i).html;
}

}  // namespace game::view::chat::base
