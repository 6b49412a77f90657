#pragma once
#include <string>
#include <vector>

#include "client/game/data/GamePhotoData.h"
#include "client/game/view/viewBase/GamePhotoDlgBase.h"

namespace game::view::photo {

// The avatar picker: every avatar of the picture table; a choice asks the server, and the picker closes
// once the change is confirmed ("upHeroPhoto").
class GamePhotoDlg : public viewBase::GamePhotoDlgBase {
public:
    // The tip that refuses a choice before sending, empty when it may go.
    static std::string choiceRefusal(int tollgateID, int arenaGuide, int picture, int id);

    void init() override;
    void addListenerHandler() override;
    void show() override;

private:
    void onChoose(engine::Event& event);
    void onChanged(engine::Event& event);
    std::vector<std::shared_ptr<game::data::GamePhotoData>> rows_;
};

}  // namespace game::view::photo
