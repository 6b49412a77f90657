#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"

namespace game::base {

// A number drawn with one picture per character at a fixed pitch, aligned on its position. Textures
// 0-9 are the digits, 10 the minus and 11 the plus sign; a character without a texture leaves its place
// empty.
class NumberDisplay : public engine::Sprite {
public:
    static constexpr int LEFT = 0;
    static constexpr int CENTER = 1;
    static constexpr int RIGHT = 2;
    using Value = std::variant<std::int64_t, std::string>;

    explicit NumberDisplay(std::vector<engine::Ptr<engine::Texture>> texture, float gap = 22, int align = 0);
    // The ten digits named prefixName + 0..9 (no signs).
    static engine::Ptr<NumberDisplay> create(engine::AssetManager& asstes, const std::string& prefixName,
                                             float gap = 22, int align = 0);

    int align = LEFT;
    const std::optional<Value>& number() const { return value_; }
    void setNumber(std::int64_t value) { show(Value(value)); }
    void setNumber(const std::string& value) { show(Value(value)); }
    void clearNumber() { show(std::nullopt); }

    const engine::Ptr<engine::Sprite>& container() const { return container_; }
    void dispose() override;

private:
    void show(std::optional<Value> value);

    std::vector<engine::Ptr<engine::Texture>> textures_;
    float gap_;
    std::optional<Value> value_;
    engine::Ptr<engine::Sprite> container_ = std::make_shared<engine::Sprite>();
};

}  // namespace game::base
