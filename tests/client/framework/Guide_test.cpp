/*
 * Checks how a dialog takes part in the player guide: finding a field by name, asking for the next
 * step and tying guide events to its own life. The fixture points the two ViewRuntime hooks at
 * counters, so a test reads how often the dialog asked to advance instead of running a real guide.
 * Tests open GuideDlg through DialogMgr and move the clock with frames(), because the advance
 * arrives on a later clock step.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/com/utils/ShowLoader.h"

namespace framework_test {
namespace {

class GuideDlg : public com::dialog::Dialog {
public:
    engine::Ptr<com::components::Scale9Button> btn_close;
    void init() override {
        btn_close = std::make_shared<com::components::Scale9Button>(
            engine::Texture::solid(40, 40, 0xffffffff), engine::Rectangle{10, 10, 20, 20});
        _closeButton = btn_close;
        addChild(btn_close);
        // Makes the button reachable by name: getGuideDisplay finds "btn_close", while the
        // unregistered "btn_ok" gives null.
        registerField("btn_close", btn_close);
    }
};

class Guide : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        com::view::ViewRuntime::guideGotoNext = [this] { ++advanced; };
        com::view::ViewRuntime::guideSendNextServerStep = [this] { ++serverSteps; };
    }
    int advanced = 0;
    int serverSteps = 0;
};

TEST_F(Guide, DialogAnswersAFieldPath) {
    auto d = com::dialog::DialogMgr::instance()->open<GuideDlg>();
    EXPECT_EQ(d->getGuideDisplay("btn_close"), d->btn_close);
    EXPECT_FALSE(d->getGuideDisplay("btn_ok"));
}

TEST_F(Guide, GotoNextAdvancesAtTheNextClockStepNeverAtOnce) {
    auto d = com::dialog::DialogMgr::instance()->open<GuideDlg>();
    // The loader goes up first so that its missing parent below proves gotoNext took it down.
    com::utils::ShowLoader::add("wait");
    d->gotoNext(0, true);
    EXPECT_EQ(advanced, 0);
    EXPECT_EQ(serverSteps, 1);
    EXPECT_EQ(com::utils::ShowLoader::instance()->parent(), nullptr);
    frames(1);
    EXPECT_EQ(advanced, 1);
    d->gotoNext(0.5);
    // Six frames fall short of the 0.5 delay; thirteen in total have passed it.
    frames(6);
    EXPECT_EQ(advanced, 1);
    frames(7);
    EXPECT_EQ(advanced, 2);
}

TEST_F(Guide, GuideEventRunsOnceAndGoesWithTheDialog) {
    auto d = com::dialog::DialogMgr::instance()->open<GuideDlg>();
    int ran = 0;
    d->addGuideEvent(d->btn_close, "picked", [&] { ++ran; });
    d->btn_close->dispatchEventWith("picked");
    d->btn_close->dispatchEventWith("picked");
    EXPECT_EQ(ran, 1);
    // The event's single run also asks for an advance, which is counted one frame later without a
    // gotoNext call here.
    frames(1);
    EXPECT_EQ(advanced, 1);
    d->addGuideContextEvent("41", [&] { ++ran; });
    // Closing drops the context event, so the dispatch of "41" changes neither counter.
    d->close();
    com::view::ViewDispatcher::dispatch("41");
    frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(advanced, 1);
}

}  // namespace
}  // namespace framework_test
