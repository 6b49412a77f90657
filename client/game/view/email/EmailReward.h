#pragma once
#include <any>
#include <string>

#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::email {

// One attachment slot over a slot container of a layout: it finds the plate "bg", the picture "icon",
// the frame "quality", the soul mark "hun" and the count "txt_num", moves the last four into the plate
// so that they press with it, and draws an attachment, "no attachment" (the mail picture) or nothing.
class EmailReward : public com::view::View {
public:
    struct Look {
        std::string picture, frame, count;
        bool soul = false;
        std::string missing;  // the tip naming a type the tables lack
    };
    // What an attachment (type, num, custom) shows.
    static Look lookOf(int type, int num, int custom);

    explicit EmailReward(engine::Ptr<engine::Sprite> view, bool isAutoInit = false);
    engine::Ptr<engine::Sprite> view;
    engine::Ptr<engine::Button> bgBtn;
    engine::Ptr<engine::Image> icon, _quality, _hun;
    engine::Ptr<engine::TextField> text_num;

    // A MailData::Item, the text "1" (a mail without attachments) or nothing (an empty slot).
    void setData(const std::any& x);

private:
    void draw(const Look& look);
};

}  // namespace game::view::email
