#pragma once
#include <memory>
#include <string>

#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace com::utils {

// The busy indicator: a spinner and an optional text over a nearly transparent layer that takes every
// touch. No count: the last add sets the text, one remove takes it away.
class ShowLoader : public com::view::View {
public:
    ShowLoader();

    static void add(const std::string& text = "");
    static void remove();
    // The indicator, null before the first add.
    static std::shared_ptr<ShowLoader> instance() { return _instance; }
    static bool isShown() { return _instance && _instance->parent() != nullptr; }

    void init() override;
    // Places the parts around the centre (x, y).
    void move(float x, float y) override;

    const engine::Ptr<engine::TextField>& textField() const { return text_; }
    const engine::Ptr<engine::Sprite>& spinner() const { return spinner_; }

private:
    inline static std::shared_ptr<ShowLoader> _instance;
    engine::Ptr<engine::Image> cover_;
    engine::Ptr<engine::Sprite> spinner_;
    engine::Ptr<engine::Image> iconBg_;
    engine::Ptr<engine::TextField> text_;
};

}  // namespace com::utils
