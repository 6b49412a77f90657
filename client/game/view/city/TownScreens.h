#pragma once
#include <any>
#include <string>

#include "client/com/dialog/Dialog.h"

namespace game::view::city {

// Opens the screens of the town by their registered names. A covering screen pauses the town first and
// resumes it when it closes (once, however often its close function runs). A name nobody has registered
// yet shows the "coming" tip and opens nothing.
class TownScreens {
public:
    TownScreens() = delete;
    static constexpr const char* COMING_TIP = "functionWait";

    static engine::Ptr<com::dialog::Dialog> open(const std::string& name, bool pause,
                                                 const std::any& parameter = {});
    // A close function that runs "play_city_animatable" the first time it is called only.
    static com::dialog::IDialog::Callback resumeOnce();
};

}  // namespace game::view::city
