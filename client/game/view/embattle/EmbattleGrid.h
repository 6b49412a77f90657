#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "client/game/view/viewBase/EmbattleGridBase.h"

namespace game::data {
class HeroData;
}
namespace game::hero {
class Hero;
}
namespace engine {
class DragDropEvent;
}

namespace game::view::embattle {

// One of the nine places of the player's side in the formation: holds at most one hero, shown as a
// preview unit at the seat's field point; a drag source ("hero_change") and a drop target ("hero" from
// the hero list, "hero_change" from another cell). A help hero (id 0) stays fixed in it.
class EmbattleGrid : public viewBase::EmbattleGridBase {
public:
    using Hero = std::shared_ptr<::game::data::HeroData>;
    explicit EmbattleGrid(int index);

    engine::Ptr<game::hero::Hero> heroAnimation;
    bool isDraging = false;
    // The cell's place on the screen in design units, taken at its first preview and kept.
    std::optional<engine::Point> myPoint;

    int index() const { return index_; }
    int seat() const { return 11 + index_; }
    const Hero& data() const { return curr_hero_; }
    bool holdsHelpHero() const;
    // The setter: the previous hero leaves its seat; the new one takes full hp and this cell's seat.
    void setCurrHero(const Hero& hero);
    // Keeps a help hero; otherwise lets the previous hero go with its seat and takes `hero`.
    void updateView(const Hero& hero, bool isNow = true);
    // Empties the cell without touching the previous hero's seat (the line-up stands).
    void release();
    void startLoader(bool isNow);
    void createAvatarHandler();

    void init() override;
    void addListenerHandler() override;
    void dispose() override;

    // Cells waiting for the running batch load of preview resources.
    static std::vector<std::weak_ptr<EmbattleGrid>>& list_loader();

private:
    void onTapTriggered(engine::Event& e);
    void onTouch(engine::Event& e);
    void onDragEnter(engine::Event& e);
    void onDrop(engine::Event& e);
    void onDragComplete(engine::Event& e);
    void dropPreview();

    int index_;
    Hero curr_hero_;
    bool touchHadMoved_ = false;
};

}  // namespace game::view::embattle
