#pragma once
#include <any>
#include <vector>

#include "client/com/mvc/INotification.h"
#include "client/com/view/View.h"
#include "client/game/net/message/Message.h"
#include "engine/ui/List.h"

namespace game::view::luckyStar {

// A ranking box: one virtualised column of rows, 504 wide, that scrolls what does not fit. The
// subclasses ask for their rows when made and fill them from their reply while on the stage.
class RankList : public com::view::View {
public:
    static constexpr float WIDTH = 504;

    RankList(float height, float rowHeight, engine::List::RendererFactory factory);

    engine::Ptr<engine::List> list;

protected:
    // Replaces the rows, in the order given.
    void show(std::vector<std::any> rows);
    // Shows the rows `recent` of a reply of type Reply carried by the notification; other bodies are ignored.
    template <class Reply>
    void showReply(com::mvc::INotification& note) {
        auto m = net::message::Message::messageOf<Reply>(note.getBody());
        if (!m) return;
        std::vector<std::any> rows;
        // As std::shared_ptr, the form the renderers read.
        for (const auto& r : m->recent)
            if (r) rows.emplace_back(engine::Ptr<typename std::remove_cvref_t<decltype(r)>::element_type>(r));
        show(std::move(rows));
    }
};

}  // namespace game::view::luckyStar
