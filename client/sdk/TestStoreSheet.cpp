/*
 * Shows one modal purchase sheet on the stage and passes the player's choice to a callback. open
 * relies on create having run init, since it fills the text fields straight away. The stage then
 * holds the sheet, while a weak pointer here records which one is up. Both buttons lead to answer,
 * which closes the sheet before the callback runs.
 */
#include "client/sdk/TestStoreSheet.h"

#include <utility>

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "engine/display/Stage.h"

namespace sdk {

namespace {
// In the sheet's own units, before its scale is applied.
constexpr float PanelW = 420, PanelH = 230, ButtonW = 150, ButtonH = 54;
// Weak, so a sheet released by other means counts as closed and does not block the next one.
std::weak_ptr<TestStoreSheet> shown;
}  // namespace

engine::Ptr<TestStoreSheet> TestStoreSheet::current() {
    return shown.lock();
}

bool TestStoreSheet::open(const std::string& product, const std::string& price, Answer answer) {
    auto* stage = com::view::ViewRuntime::stage();
    if (!stage || current()) return false;
    auto sheet = Clickable::create<TestStoreSheet>();
    sheet->txt_product->setText(product);
    sheet->txt_price->setText(price);
    sheet->answer_ = std::move(answer);
    stage->addChild(sheet);
    shown = sheet;
    return true;
}

void TestStoreSheet::init() {
    using game::common::Constants;
    setName("TestStoreSheet");
    // Falls back to 1 because the screen size is divided by this value below.
    const auto scale = static_cast<float>(Constants::scale > 0 ? Constants::scale : 1);
    setScale(scale);
    // Dividing by the scale makes the scaled sheet cover the screen again: a width of 1280 at
    // scale 2 gives 640 units, which puts the panel at x = (640 - 420) / 2 = 110.
    const float w = static_cast<float>(Constants::FullScreenWidth) / scale;
    const float h = static_cast<float>(Constants::FullScreenHeight) / scale;
    // The backdrop takes every touch meant for the game below while the sheet is up.
    backdrop = std::make_shared<engine::Quad>(w, h, engine::Color::fromRGB(0x000000));
    backdrop->setAlpha(0.6f);
    backdrop->setName("backdrop");
    addChild(backdrop);
    panel = std::make_shared<engine::Quad>(PanelW, PanelH, engine::Color::fromRGB(0xf2f2f2));
    panel->setName("panel");
    const float px = (w - PanelW) / 2, py = (h - PanelH) / 2;
    panel->setPosition(px, py);
    addChild(panel);
    engine::TextFormat format;
    format.size = 26;
    format.color = 0x202020;
    format.autoScale = true;
    txt_product = engine::TextField::create(com::view::ViewRuntime::fonts(), PanelW - 40, 44, "", format);
    txt_product->setName("txt_product");
    txt_product->setPosition(px + 20, py + 24);
    addChild(txt_product);
    format.size = 34;
    format.bold = true;
    txt_price = engine::TextField::create(com::view::ViewRuntime::fonts(), PanelW - 40, 50, "", format);
    txt_price->setName("txt_price");
    txt_price->setPosition(px + 20, py + 76);
    addChild(txt_price);
    // The buttons' top edge is py + 230 - 54 - 24 = py + 152, leaving 24 units below them.
    // Sideways they start at px + 40 and px + 230, with 40 units between.
    const float by = py + PanelH - ButtonH - 24;
    btn_cancel = button("btn_cancel", "Cancel", 0x8a8a8a, px + 40, false);
    btn_cancel->setY(by);
    btn_ok = button("btn_ok", "OK", 0x2e7d32, px + PanelW - 40 - ButtonW, true);
    btn_ok->setY(by);
}

engine::Ptr<com::view::Clickable> TestStoreSheet::button(const std::string& name, const std::string& caption,
                                                         std::uint32_t color, float x, bool ok) {
    auto b = Clickable::create<com::view::Clickable>();
    b->addChild(std::make_shared<engine::Quad>(ButtonW, ButtonH, engine::Color::fromRGB(color)));
    engine::TextFormat format;
    format.size = 26;
    format.bold = true;
    b->addChild(
        engine::TextField::create(com::view::ViewRuntime::fonts(), ButtonW, ButtonH, caption, format));
    b->setName(name);
    b->setX(x);
    // The handler is stored in a child of the sheet, so a strong pointer would form a cycle and
    // keep the sheet alive. shared_from_this also means init cannot run from the constructor.
    std::weak_ptr<TestStoreSheet> weak = std::static_pointer_cast<TestStoreSheet>(shared_from_this());
    b->addClickDuz([weak, ok](com::view::Clickable&) {
        if (auto self = weak.lock()) self->answer(ok);
    });
    addChild(b);
    return b;
}

void TestStoreSheet::answer(bool ok) {
    // Taken first: the answer may open the next sheet.
    auto done = std::exchange(answer_, nullptr);
    // Keeps the sheet alive to the end of this method, as the parent may have held the last
    // reference.
    auto self = shared_from_this();
    removeFromParent();
    // Cleared before the callback: self still holds the sheet, so current() would find it and open
    // would refuse a new one.
    shown.reset();
    if (done) done(ok);
}

}  // namespace sdk
