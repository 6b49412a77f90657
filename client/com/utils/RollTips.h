#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace com::utils {

// The floating tip: one line that rises, stays and fades in the middle of the engine's stage. One
// instance, made on first use; a new tip replaces the one shown at once.
class RollTips : public com::view::View {
public:
    static constexpr std::uint32_t DEFAULT_COLOR = 0xFAFF7E;
    static constexpr double delayTime = 1.5;
    static constexpr float distance = 20;

    RollTips();

    // The dialog rules, then shows `info`; returns the tip.
    static std::shared_ptr<RollTips> add(const std::string& info, std::uint32_t color = DEFAULT_COLOR);
    // add with the key's text, or the key itself when that text is empty.
    static std::shared_ptr<RollTips> addLangue(const std::string& info, std::uint32_t color = DEFAULT_COLOR);
    // The key's text without the dialog rules and without falling back to the key.
    static std::shared_ptr<RollTips> showTips(const std::string& info, std::uint32_t color = DEFAULT_COLOR);
    // "NoPvp" with its first "*" replaced by "[" + the main-line stage's name + "]".
    static std::shared_ptr<RollTips> addNoOpenInfo(int id);

    // The one tip, null before the first.
    static std::shared_ptr<RollTips> tips() { return tips_; }
    const engine::Ptr<engine::TextField>& textField() const { return text_; }

    void init() override;

private:
    static std::shared_ptr<RollTips> instance();
    void showTip(const std::string& info, std::uint32_t color);

    inline static std::shared_ptr<RollTips> tips_;
    engine::Ptr<engine::Image> bg_;
    engine::Ptr<engine::TextField> text_;
};

}  // namespace com::utils
