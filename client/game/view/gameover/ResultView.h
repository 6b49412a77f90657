#pragma once
#include <string>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/text/TextField.h"

namespace game::view::gameover {

// What the win and lose dialogs share: the panel, title, the fight-again and return buttons and the way
// back (the remembered return path, else the main-line map, the dungeon map or the arena).
class ResultView : public com::dialog::Dialog {
public:
    void init() override;
    void show() override;

    // The stage of the battle (the open parameter), 0 in the arena.
    int stageId() const;
    void onReplay();
    void onReturn();
    // The route of the return button, without a dialog.
    static void returnBack();

    engine::Ptr<engine::TextField> titleTxt;
    engine::Ptr<com::components::Scale9Button> replay_Scale9Button;
    engine::Ptr<com::components::Scale9Button> return_Scale9Button;

protected:
    virtual std::string titleKey() const = 0;
    // Shows the buttons (after the dialog's own animation).
    void showButtons(bool visible);
    // Puts a lone return button in the middle of the panel, or the pair side by side.
    void placeButtons();
};

}  // namespace game::view::gameover
