#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/List.h"
#include "engine/ui/ListItemRenderer.h"

namespace engine {
class TextField;
}

namespace game::view::chat::base {

// One row of the chat list: its colour runs and a key no other row has. Kept as a record, so nothing a
// player types can cut or merge rows.
struct ChatRow {
    std::string html;
    std::uint64_t key = 0;
};

// One row: a left-aligned field showing the row's runs.
class ZRTextField : public engine::ListItemRenderer {
public:
    ZRTextField();
    engine::Ptr<engine::TextField> field;

protected:
    void onDataChanged() override;
};

// The chat rows, oldest first, newest at the bottom; at most MAX_ROWS.
class ZRMessageList : public engine::List {
public:
    static constexpr std::size_t MAX_ROWS = 200;
    static constexpr float ROW_WIDTH = 738, ROW_HEIGHT = 35;

    ZRMessageList();
    // Null empties the list; an empty text is ignored; any other is appended as the newest row.
    void restItemRender(const std::string* html);
    std::size_t rowCount() const;
    // The runs of row i.
    std::string rowAt(std::size_t i) const;

private:
    std::uint64_t nextKey_ = 0;
};

}  // namespace game::view::chat::base
