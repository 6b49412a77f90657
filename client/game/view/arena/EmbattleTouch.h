#pragma once
#include <functional>

#include "client/game/view/arena/EmbattleNotice.h"
#include "engine/core/Ptr.h"
#include "engine/signal/ScopedConnection.h"

namespace engine {
class Button;
class Event;
class List;
}  // namespace engine

namespace game::view::arena {

// The touch rules shared by the editor's cells and hero entries: a touch without a hero does nothing; a
// first movement starts a drag of the hero's portrait, a release without movement is a tap; every end
// takes a drag and writes itself into it on a drop. Taps and finished drags go out as "pvp_refrhes_battle".
class EmbattleTouch {
public:
    using EndOf = std::function<EmbattleNotice::End()>;
    // `list`: the entries' list, which stops scrolling for a drag and makes touches void while it scrolls.
    using ListOf = std::function<engine::List*()>;
    EmbattleTouch(const engine::Ptr<engine::Button>& bg, EndOf end, ListOf list = {});
    ~EmbattleTouch();
    EmbattleTouch(const EmbattleTouch&) = delete;
    EmbattleTouch& operator=(const EmbattleTouch&) = delete;

private:
    void onTouch(engine::Event& e);
    void onComplete(engine::Event& e);

    engine::Button* bg_;
    EndOf end_;
    ListOf list_;
    engine::List* list() const { return list_ ? list_() : nullptr; }
    bool dragged_ = false;  // this object started the drag of the touch that is down
    engine::ScopedConnection touch_, enter_, drop_, complete_;
};

}  // namespace game::view::arena
