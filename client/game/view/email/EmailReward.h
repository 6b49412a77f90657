#pragma once
#include <any>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::email {

// One attachment slot: plate, picture, quality frame, soul mark and count, drawn from an attachment, from
// "no attachment" (the mail picture) or from nothing (hidden).
class EmailReward {
public:
    struct Look {
        std::string picture, frame, count;
        bool soul = false;
        std::string missing;  // the tip naming a type the tables lack
    };
    // What an attachment (type, num, custom) shows.
    static Look lookOf(int type, int num, int custom);

    EmailReward();
    engine::Ptr<engine::Sprite> view;
    engine::Ptr<engine::Button> bgBtn;
    engine::Ptr<engine::Image> icon, _quality, _hun;
    engine::Ptr<engine::TextField> text_num;

    // An attachment, the mail picture (no attachment) or nothing.
    void setItem(int type, int num, int custom);
    void setMailPicture();
    void setEmpty();

private:
    void draw(const Look& look);
};

}  // namespace game::view::email
