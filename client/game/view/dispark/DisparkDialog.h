#pragma once
#include "client/com/dialog/Dialog.h"

namespace game::view::dispark {

// Announces the queued functions one line at a time (1.5 s each), reports each line's row to the
// server and hands it back to the controller; closes itself when the queue is worked through.
class DisparkDialog : public com::dialog::Dialog {
public:
    static constexpr double LINE_SECONDS = 1.5;
    void init() override;
    void show() override;
    void dispose() override;

private:
    void startLine();
    void lineDone();
};

}  // namespace game::view::dispark
