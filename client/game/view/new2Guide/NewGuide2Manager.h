#pragma once
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/com/view/INewGuideView.h"
#include "client/game/data/NewDialogData.h"
#include "client/game/data/NewGuideData.h"
#include "client/game/data/NewGuideExcuteData.h"
#include "engine/display/Sprite.h"
#include "engine/signal/Connection.h"

namespace spriter {
class SpriterClip;
}

namespace game::view::new2Guide {

class NewGuideMask;
class NewGuideStory;

// The new-player guide: walks the rows of "newGuide", each switching to its scene and opening its
// dialog, then runs the row's step tags ("newGuideStep"): a pointer with the mask over a control, a
// dialogue ("newDialog"), a named action of the screen and a hint animation. Progress goes to the
// server as CSetGrowth. At most one guide runs (`instance`).
class NewGuide2Manager : public std::enable_shared_from_this<NewGuide2Manager> {
public:
    static constexpr const char* FINGER = "effect_bigfinger";
    static constexpr const char* FINGER_ANIMATION = "zhiyin1";
    // The row (counted from 1) whose guided tap advances after a short delay.
    static constexpr int DELAYED_ROW = 27;
    static constexpr double DELAYED_ROW_SECONDS = 0.2;
    // The growth reported when the guide is skipped at start.
    static constexpr int SKIPPED_GROWTH = 3;

    // A scene of the class table: switches to it (or returns the current one); null when it cannot.
    using SceneEntry = std::function<engine::Ptr<engine::DisplayObject>()>;

    static std::shared_ptr<NewGuide2Manager> instance;
    inline static bool isLoading = false;
    inline static bool isDialog = false;
    inline static bool isPlayAnimation = false;
    // The guide's tables as the data bundle loaded them: the rows in table order, the step tags by tag.
    inline static std::vector<std::shared_ptr<game::data::NewGuideData>>& list_guide =
        game::data::NewGuideData::steps;
    inline static auto& list_excute = game::data::NewGuideExcuteData::hash;
    // The list position of the next row to take (k + 1 while the row at k runs).
    inline static int step_client = 0;

    // The step the login answer gives (1 for a new account, progress - 1 on login).
    static void updateServerStep(int step);
    static int serverStep() { return startStep_; }
    static void start();
    static void gotoNext();
    static void sendNextSeverStep();
    // Battle loading: sets or clears the hold, then advances (which only clears the pointer while held).
    static void setLoading(bool loading);
    // Hooks of the connection, the login answer and the screen framework.
    static void install();
    // A battle that did not start: the hold goes and the guided screens take touches again.
    static void releaseHold();
    // Logout and lost connections: the running guide goes, the hold is released.
    static void stop();
    static bool isRunning() { return instance != nullptr; }

    static int rowCounter() { return step_client; }
    static const std::shared_ptr<game::data::NewGuideData>& currentRow() { return current_; }
    static bool isFinished() { return finished_; }
    // The class table: scenes by short name, and the dialog short names (opened by registered name).
    static const std::map<std::string, SceneEntry>& sceneTable();
    static const std::vector<std::string>& dialogTable();

    NewGuide2Manager();
    ~NewGuide2Manager();
    void next();
    void nextDialog();
    void endDialog();
    void dispose();

    const engine::Ptr<NewGuideMask>& mask() const { return mask_; }
    const engine::Ptr<NewGuideStory>& story() const { return story_; }
    const engine::Ptr<engine::DisplayObject>& finger() const { return finger_; }
    const engine::Ptr<engine::DisplayObject>& hint() const { return hint_; }
    const std::deque<std::string>& tagsLeft() const { return tags_; }

private:
    static void sendGrowth(int growth);
    static std::any dialogParameter(const std::string& viewData);
    void clearPointer();
    void processTag(const std::string& tag);
    void pointAt(const game::data::NewGuideExcuteData& row, com::view::INewGuideView* target,
                 bool hasAnimation);
    void playHint(const std::string& animation);
    void startDialog(const std::string& ids);
    void setTargetsTouchable(bool value);
    com::view::INewGuideView* target() const;
    com::view::INewGuideView* sceneTarget() const;
    com::view::INewGuideView* dialogTarget() const;
    engine::Ptr<engine::DisplayObjectContainer> layer() const;

    inline static int startStep_ = 1;
    inline static bool finished_ = true;
    inline static std::shared_ptr<game::data::NewGuideData> current_;

    std::deque<std::string> tags_;
    std::weak_ptr<engine::DisplayObject> scene_, dialog_;
    engine::Ptr<NewGuideMask> mask_;
    engine::Ptr<engine::DisplayObject> finger_;
    engine::Ptr<NewGuideStory> story_;
    engine::Ptr<engine::DisplayObject> hint_;
    std::deque<std::shared_ptr<game::data::NewDialogData>> pending_;  // null: "jump"
    engine::Connection tap_;
    bool disposed_ = false;
};

}  // namespace game::view::new2Guide
