#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/com/view/View.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/StoryConfigData.h"
#include "client/game/data/StoryData.h"
#include "client/game/view/viewBase/NewGuideStoryBase.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::battle {

// The story lines of a stage around its fight: one line at a time in a dialogue box, the speaker's
// half-length portrait sliding in from its side, the caption typed out; a tap hurries the caption or goes
// on. After the last line the words remove themselves and call the given function once.
class NewBattleWords : public com::view::View {
public:
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kTypeDelay = 0.6;
    static constexpr float kPortraitBottom = 515;

    explicit NewBattleWords(std::shared_ptr<game::data::StoryConfigData> dialogData,
                            std::function<void()> onComplement = nullptr);

    void init() override;
    void show() override;
    void advanceTime(double time) override;
    void dispose() override;

    // The tap: a caption still typing shows whole, a whole one goes on to the next line.
    void tap();

    // The speaker of a line: null for nobody (-1), else the monster or hero row.
    static std::shared_ptr<game::data::HeroData> speaker(const game::data::StoryData& line);

    bool captionComplete() const { return complete_; }
    bool rightSide() const { return right_; }
    const std::shared_ptr<game::data::StoryData>& line() const { return line_; }
    bool finished() const { return finished_; }

    // The guide's dialogue box, and its picture, name and line.
    engine::Ptr<viewBase::NewGuideStoryBase> box;
    engine::Ptr<engine::Image> bgButton;
    engine::Ptr<engine::TextField> nameTxt, captionTxt;
    // The speaker's portrait (a picture or a clip), its origin at its lower left corner.
    engine::Ptr<engine::Sprite> portrait;

private:
    void showLine();
    void startTyping();
    void end();
    void layoutBox();
    // The portrait of that half photo from the battle assets, or null.
    engine::Ptr<engine::DisplayObject> portraitOf(const std::string& halfPhoto);

    std::shared_ptr<game::data::StoryConfigData> entry_;
    std::function<void()> onComplement_;
    std::vector<std::shared_ptr<game::data::StoryData>> lines_;
    std::size_t next_ = 0;
    std::shared_ptr<game::data::StoryData> line_;
    bool complete_ = false;
    bool typing_ = false;
    std::size_t typed_ = 0;
    int previousSide_ = 0;  // 0 none, 1 left, 2 right
    bool right_ = false;
    bool finished_ = false;
    engine::Ptr<engine::Quad> touchLayer_;
    engine::Ptr<engine::DelayedCall> wait_;
};

}  // namespace game::view::battle
