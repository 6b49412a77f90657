/*
 * Checks how the dialog manager opens, stacks, hides, caches and closes dialogs, using small
 * dialog classes that count their calls. The manager keys dialogs by class, so a test that needs
 * several on the stack opens several classes. Time moves just when a test advances it, which lets
 * the checks look before, during and after a tween. Buttons are triggered by dispatched events and
 * backgrounds by taps, and the results are read from visibility, disposal and the callbacks that
 * ran.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "engine/display/Quad.h"

namespace framework_test {
namespace {

using com::dialog::Dialog;
using com::dialog::DialogMgr;
using Callback = DialogMgr::Callback;

// A 400 x 300 dialog with a close button and an OK button.
class BoxDlg : public Dialog {
public:
    int shows = 0;
    // It fills the button fields and adds no listeners itself: the reaction to the OK and close
    // buttons comes from the base class.
    void init() override {
        addChild(std::make_shared<engine::Quad>(400, 300, engine::Color::fromRGB(0x3050a0)));
        _okButton = std::make_shared<com::components::Scale9Button>(
            engine::Texture::solid(120, 50, 0x60c060ff), engine::Rectangle{10, 10, 100, 30});
        _okButton->setPosition(140, 230);
        addChild(_okButton);
        auto close = std::make_shared<com::components::Scale9Button>(
            engine::Texture::solid(40, 40, 0xc04040ff), engine::Rectangle{10, 10, 20, 20});
        close->setPosition(350, 10);
        _closeButton = close;
        addChild(close);
        registerField("btn_close", _closeButton);
    }
    void show() override { ++shows; }
};
// Empty subclasses are enough to get separate dialogs, since opening a class that is already open
// returns the existing instance.
class OtherDlg : public BoxDlg {};
class ThirdDlg : public BoxDlg {};
// The flag set in init() makes close() take the dialog off the stage without disposing it. The
// next opening then runs show() again but not init(), which the two counters tell apart.
class CachedDlg : public BoxDlg {
public:
    int inits = 0;
    std::string state;
    void init() override {
        BoxDlg::init();
        ++inits;
        isCache = true;
    }
};
class FadingDlg : public BoxDlg {
public:
    float alphaAtEnd = -1, widthAtEnd = -1;
    // Records the values at the moment the close tween reports its end, because by the time the
    // test looks again the manager has already removed the dialog.
    void closeTweenComplete() override {
        alphaAtEnd = alpha();
        widthAtEnd = width();
    }
};
class BackgroundDlg : public BoxDlg {
public:
    void init() override {
        BoxDlg::init();
        clickBackroundClose(0.3f);
    }
};

TEST_F(Framework, OpeningAnOpenClassReturnsItUnchanged) {
    auto mgr = DialogMgr::instance();
    auto first = mgr->open<BoxDlg>(std::string("first"));
    ASSERT_TRUE(first);
    auto again = mgr->open<BoxDlg>(std::string("second"));
    EXPECT_EQ(first, again);
    EXPECT_EQ(std::any_cast<std::string>(first->_parameter), "first");
    EXPECT_EQ(first->shows, 1);
    EXPECT_EQ(mgr->openList().size(), 1u);
}

TEST_F(Framework, LowerDialogsHideUnlessTheyAskToStayVisible) {
    auto mgr = DialogMgr::instance();
    auto a = mgr->open<BoxDlg>();
    auto b = mgr->open<OtherDlg>();
    auto c = mgr->open<ThirdDlg>();
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(b->visible());
    EXPECT_TRUE(c->visible());
    c->close();
    EXPECT_TRUE(b->visible());
    // Closing the top dialog uncovers just the one directly below it; the lowest stays hidden
    // until the middle one closes too.
    EXPECT_FALSE(a->visible());
    EXPECT_TRUE(c->isDisposed());
    b->close();
    EXPECT_TRUE(a->visible());

    auto b2 = mgr->open<OtherDlg>();
    EXPECT_NE(b2, b);  // not cached: a new instance
    // The class must be gone before it is opened again, or the manager would return the instance
    // that is already open and the new visibility setting would not be put to the test.
    mgr->deleteDlg<OtherDlg>();
    mgr->isVisibleDialogs(true);
    mgr->open<OtherDlg>();
    EXPECT_TRUE(a->visible());
    const auto classes = mgr->currDialogs();
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0], DialogMgr::DialogClass::of<BoxDlg>());
    EXPECT_EQ(classes[1], DialogMgr::DialogClass::of<OtherDlg>());
}

TEST_F(Framework, CachedDialogKeepsItsStateAndGetsAFreshBackground) {
    auto mgr = DialogMgr::instance();
    auto d = mgr->open<CachedDlg>();
    d->state = "kept";
    auto bg1 = mgr->backgroundOf(DialogMgr::DialogClass::of<CachedDlg>());
    ASSERT_TRUE(bg1);
    d->close();
    EXPECT_FALSE(d->isDisposed());
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_FALSE(com::mvc::Facade::hasObserver("x", d.get()));
    EXPECT_EQ(mgr->getDlg<CachedDlg>(), d);
    auto again = mgr->open<CachedDlg>();
    EXPECT_EQ(again, d);
    EXPECT_EQ(again->inits, 1);
    EXPECT_EQ(again->shows, 2);
    EXPECT_EQ(again->state, "kept");
    // The background belongs to one opening and not to the cached dialog, so the second opening
    // has a different one although the dialog is the same object.
    EXPECT_NE(mgr->backgroundOf(DialogMgr::DialogClass::of<CachedDlg>()), bg1);
}

TEST_F(Framework, CloseAllDialogRemovesEveryDialogAndResumesTheTown) {
    int resumed = 0;
    game::manager::ZRFunctionManager::registerFunction(
        game::manager::ZRGlobalDef::PLAY_CITY_ANIMATABLE,
        game::manager::ZRFunctionManager::Callback::of([&](const auto&) { ++resumed; }));
    // The fixture's tear-down closes dialogs again: the callback must not outlive `resumed`.
    struct Unregister {
        // Locals are destroyed in reverse order, so this runs before the counter goes out of
        // scope, also when an assertion leaves the test early.
        ~Unregister() {
            game::manager::ZRFunctionManager::removeFunction(game::manager::ZRGlobalDef::PLAY_CITY_ANIMATABLE);
        }
    } unregister;
    auto mgr = DialogMgr::instance();
    mgr->closeAllDialog();
    // Nothing was open, and the town is resumed all the same.
    EXPECT_EQ(resumed, 1);
    int cancels = 0;
    auto a = mgr->open<BoxDlg>({}, {}, [&](const std::any&) { ++cancels; });
    auto c = mgr->open<CachedDlg>();
    c->close();
    mgr->open<OtherDlg>();
    mgr->closeAllDialog();
    EXPECT_EQ(resumed, 2);
    // Closing everything is not an answer from the player, so the cancel callback stays silent.
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(DialogMgr::isEmpty());
    EXPECT_EQ(panelLayer->numChildren(), 0);
    EXPECT_TRUE(a->isDisposed());
    // A cached dialog stays registered for its next opening.
    ASSERT_TRUE(mgr->getDlg<CachedDlg>());
    EXPECT_FALSE(mgr->getDlg<CachedDlg>()->isDisposed());
}

TEST_F(Framework, OkAndCloseButtonsCallTheirCallbackWithTheParameter) {
    auto mgr = DialogMgr::instance();
    std::vector<std::string> calls;
    Callback ok = [&](const std::any& p) { calls.push_back("ok:" + std::any_cast<std::string>(p)); };
    Callback cancel = [&](const std::any& p) { calls.push_back("cancel:" + std::any_cast<std::string>(p)); };
    auto d = mgr->open<BoxDlg>(std::string("p"), ok, cancel);
    // Switching the tween on shows the difference between the two buttons: OK disposes the dialog
    // at once in spite of it, while the close button calls its callback first and disposes the
    // dialog after the tween.
    d->enableTween = true;
    auto* okButton = d->_okButton.get();
    okButton->dispatchEventWith(engine::Event::TRIGGERED, true);
    EXPECT_EQ(calls, std::vector<std::string>{"ok:p"});
    EXPECT_TRUE(d->isDisposed());  // closed at once, no tween

    auto e = mgr->open<BoxDlg>(std::string("q"), ok, cancel);
    e->enableTween = true;
    e->_closeButton->dispatchEventWith(engine::Event::TRIGGERED, true);
    EXPECT_EQ(calls.back(), "cancel:q");
    EXPECT_FALSE(e->isDisposed());
    advance(0.3);
    EXPECT_TRUE(e->isDisposed());
    EXPECT_TRUE(DialogMgr::isEmpty());
}

TEST_F(Framework, TranslucentBackgroundFadesInAndBlocksTouchesEvenAtAlphaZero) {
    auto mgr = DialogMgr::instance();
    mgr->open<BoxDlg>();
    auto bg = mgr->backgroundOf(DialogMgr::DialogClass::of<BoxDlg>());
    ASSERT_TRUE(bg);
    EXPECT_FLOAT_EQ(bg->alpha(), 0);
    advance(0.5);
    EXPECT_NEAR(bg->alpha(), 0.5, 1e-4);
    mgr->open<OtherDlg>({}, {}, {}, Dialog::OPEN_MODE_TRANSLUCENCE, 0, 0.0);
    auto bg2 = mgr->backgroundOf(DialogMgr::DialogClass::of<OtherDlg>());
    advance(0.6);
    EXPECT_FLOAT_EQ(bg2->alpha(), 0);
    // A background with a target alpha of 0 is still the object hit at this point, so what lies
    // below it gets no touch.
    EXPECT_EQ(app().stage().hitTest({5, 630}), bg2.get());
    mgr->open<ThirdDlg>({}, {}, {}, Dialog::OPEN_MODE_NOTHING);
    EXPECT_FALSE(mgr->backgroundOf(DialogMgr::DialogClass::of<ThirdDlg>()));
}

TEST_F(Framework, OwnBackgroundClosesWithoutCallbackAndIsIgnoredDuringTheOpenTween) {
    auto mgr = DialogMgr::instance();
    int cancels = 0;
    auto d = mgr->open<BackgroundDlg>(
        {}, {}, [&](const std::any&) { ++cancels; }, Dialog::OPEN_MODE_NOTHING);
    ASSERT_TRUE(d->background());
    EXPECT_EQ(mgr->backgroundOf(DialogMgr::DialogClass::of<BackgroundDlg>()), d->background());
    EXPECT_EQ(d->background()->parent(), panelLayer.get());
    tap(5, 630);
    EXPECT_TRUE(d->isDisposed());
    // A tap on the background closes the dialog without counting as a cancel, unlike the close
    // button.
    EXPECT_EQ(cancels, 0);

    auto t = mgr->open<BackgroundDlg>();
    // The first opening ran with the tween off. The dialog is taken off the stage and opened
    // directly, because going through the manager would just return the open instance and start no
    // tween.
    t->removeFromParent();
    t->enableTween = true;
    t->open(panelLayer);  // reopened with its open tween running
    ASSERT_TRUE(t->isViewTweening);
    tap(5, 630);
    frames(1);
    EXPECT_FALSE(t->isDisposed());
}

TEST_F(Framework, CloseTweenRestoresSizeAndAlphaBeforeTheManagerRemovesTheDialog) {
    auto mgr = DialogMgr::instance();
    auto d = mgr->open<FadingDlg>();
    d->setAlpha(0.8f);
    d->easingOut();
    frames(2);
    // Two frames in, the dialog is already fading and growing, which shows that the values
    // recorded at the end, 0.8 and 400, were restored and not merely left untouched.
    EXPECT_LT(d->alpha(), 0.8f);
    EXPECT_GT(d->width(), 400);
    advance(0.3);
    EXPECT_FLOAT_EQ(d->alphaAtEnd, 0.8f);
    EXPECT_NEAR(d->widthAtEnd, 400, 1e-3);
    EXPECT_TRUE(d->isDisposed());
}

TEST_F(Framework, OpenWhileTheEngineIsStoppedAndOpenByName) {
    auto mgr = DialogMgr::instance();
    com::view::ViewRuntime::started = false;
    EXPECT_FALSE(mgr->open<BoxDlg>());
    // The flag is static, so it must be set back before the remaining openings, which would
    // otherwise return null as well.
    com::view::ViewRuntime::started = true;
    EXPECT_FALSE(mgr->openByName("NoSuchDlg"));
    DialogMgr::registerDialog<OtherDlg>("OtherDlg");
    auto d = mgr->openByName("OtherDlg", 7);
    ASSERT_TRUE(d);
    EXPECT_TRUE(mgr->isShow<OtherDlg>());
    EXPECT_EQ(std::any_cast<int>(mgr->currDialogParams().at(0)), 7);
    EXPECT_EQ(mgr->getTopDialog(), d);
}

TEST_F(Framework, DiamondTipOpensTheVipDialogOnlyForTheExactText) {
    class VipDlg : public BoxDlg {};
    // The tip opens the dialog by its registered name, so the class has to be registered before
    // the tip is added.
    DialogMgr::registerDialog<VipDlg>("VipDlg");
    auto mgr = DialogMgr::instance();
    // One extra character is enough to keep the dialog closed: the text is compared as a whole and
    // not by its beginning.
    com::utils::RollTips::add("Not enough diamonds!");
    EXPECT_TRUE(DialogMgr::isEmpty());
    com::utils::RollTips::add("Not enough diamonds");
    auto vip = mgr->getDlg(DialogMgr::classByName("VipDlg"));
    ASSERT_TRUE(vip);
    EXPECT_EQ(std::any_cast<int>(vip->_parameter), 1);
}

}  // namespace
}  // namespace framework_test
