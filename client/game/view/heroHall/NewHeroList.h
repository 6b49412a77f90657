#pragma once
#include <memory>
#include <vector>

#include "client/com/singleton/AccountState.h"
#include "client/com/view/View.h"

namespace game::data {
class HeroData;
}

namespace game::view::heroHall {
namespace render {
class HeroIconRender;
}

// The owned heroes in one row (strongest first) for the formation: a tap chooses a hero ("41"), and
// with dragging on, a hero without a seat is dragged upwards out of the row as "hero".
class NewHeroList : public com::view::View {
public:
    using Hero = std::shared_ptr<::game::data::HeroData>;
    static constexpr float ITEM_W = 101;
    static constexpr float ITEM_H = 100;
    static constexpr int PAGE = 9;
    // The kept horizontal scroll position (the first shown item).
    inline static int POSTION = 0;
    inline static const com::singleton::AccountState POSTION_account{"NewHeroList.POSTION", POSTION};

    explicit NewHeroList(bool isDragEnable);

    // Rebuilds the row from the roster (hero = null), or redraws that hero's item.
    void updateHeroList(const Hero& hero = nullptr);
    void updateItem(const Hero& hero);
    void clearSelection() { selected_ = -1; }
    int selectedIndex() const { return selected_; }
    // The i-th item of the row; null past the end.
    engine::Ptr<render::HeroIconRender> getChildItem(std::size_t i) const;
    Hero heroAt(std::size_t i) const;
    void setItemDragEnable(std::size_t i, bool enable);
    void stopAllSound();
    void validate();

    void addListenerHandler() override;
    void dispose() override;

private:
    void onItemTouch(std::size_t i, engine::Event& e);
    bool dragEnable_;
    bool built_ = false;
    int selected_ = -1;
    std::vector<Hero> heroes_;
    std::vector<engine::Ptr<render::HeroIconRender>> items_;
    std::vector<bool> itemDrag_;
    bool dragging_ = false;
};

}  // namespace game::view::heroHall
