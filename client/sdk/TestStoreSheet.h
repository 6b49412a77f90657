#pragma once
#include <functional>
#include <string>

#include "client/com/view/Clickable.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

namespace sdk {

// The test store's purchase sheet, as a platform store shows one before it charges: the product, its
// price, OK and Cancel, over the whole screen and above every game layer. Nothing is charged until OK.
class TestStoreSheet final : public com::view::Clickable {
public:
    using Answer = std::function<void(bool ok)>;
    TestStoreSheet() : Clickable(true) {}

    // Opens the sheet on the stage; false (and `answer` never called) when there is no stage or a
    // sheet is open already.
    static bool open(const std::string& product, const std::string& price, Answer answer);
    static engine::Ptr<TestStoreSheet> current();

    engine::Ptr<engine::Quad> backdrop;
    engine::Ptr<engine::Quad> panel;
    engine::Ptr<engine::TextField> txt_product;
    engine::Ptr<engine::TextField> txt_price;
    engine::Ptr<com::view::Clickable> btn_ok;
    engine::Ptr<com::view::Clickable> btn_cancel;

private:
    void init() override;
    engine::Ptr<com::view::Clickable> button(const std::string& name, const std::string& caption,
                                             std::uint32_t color, float x, bool ok);
    void answer(bool ok);
    Answer answer_;
};

}  // namespace sdk
