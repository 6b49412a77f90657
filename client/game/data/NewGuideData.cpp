/*
 * Rebuilds the ordered step list from the table, splitting each viewParam cell into its parts.
 */
#include "client/game/data/NewGuideData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(NewGuideData, com::data::Data, client_step, server_step, scene, view, viewData)

void NewGuideData::init(const engine::ByteArray& bytes) {
    // Rows are appended below, so a second load would otherwise repeat the steps.
    steps.clear();
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {"viewParam"}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<NewGuideData>();
        obj.assign(*row);
        std::string p = obj.get("viewParam").toText();
        std::size_t start = 0;
        for (;;) {
            auto c = p.find(',', start);
            // Empty parts are kept: "a,,b" gives three, and an empty cell gives one empty text, so
            // viewParam has at least one entry after loading.
            row->viewParam.push_back(p.substr(start, c - start));
            if (c == std::string::npos) break;
            start = c + 1;
        }
        steps.push_back(row);
    });
}

}  // namespace game::data
