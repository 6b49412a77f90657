#pragma once
#include <memory>
#include <string>

namespace game::dialog {

// Server notice codes in the message dialog, where OK then acts on them.
class MsgTipsDlg {
public:
    static std::shared_ptr<MsgTipsDlg> instance();
    // The language key of a code shown in the dialog; "" for the others.
    static std::string keyOf(int code);
    void tips(int code) const;
};

}  // namespace game::dialog
