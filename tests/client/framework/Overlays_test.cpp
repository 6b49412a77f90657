/*
 * Checks two overlays that sit directly on the stage: the tip line of RollTips and the busy
 * indicator of ShowLoader. Both reuse one shared object, so a new call changes the text of what is
 * already shown instead of stacking another. The tests move time with advance() and read parent,
 * alpha and position to see where the animation stands.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrameworkFixture.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"

namespace framework_test {
namespace {

using com::utils::RollTips;
using com::utils::ShowLoader;

TEST_F(Framework, ANewTipReplacesTheShownOneAndRunsItsFullTime) {
    auto tip = RollTips::add("first");
    ASSERT_EQ(tip->parent(), &app().stage());
    EXPECT_FALSE(tip->touchable());
    advance(0.6);
    RollTips::add("second");
    EXPECT_FLOAT_EQ(tip->alpha(), 0);
    EXPECT_EQ(tip->textField()->text(), "second");
    const float startY = tip->y();
    advance(0.25);
    EXPECT_FLOAT_EQ(tip->alpha(), 1);
    EXPECT_FLOAT_EQ(tip->y(), startY - 20);
    // Time counts from the second tip: 1.75 has passed and it is still shown, and at 2.1 it is
    // gone. On the first tip's clock this would be 2.35, already past the end.
    advance(1.5);
    EXPECT_EQ(tip->parent(), &app().stage());
    advance(0.35);
    EXPECT_EQ(tip->parent(), nullptr);
}

TEST_F(Framework, TipTextsAndTheStagePlaceholder) {
    RollTips::addLangue("buySuccess");
    EXPECT_EQ(RollTips::tips()->textField()->text(), "Purchase succeeded");
    // A key the pack lacks is shown as it is by addLangue, whereas showTips leaves the text empty.
    RollTips::addLangue("plain words");
    EXPECT_EQ(RollTips::tips()->textField()->text(), "plain words");
    RollTips::showTips("plain words");
    EXPECT_EQ(RollTips::tips()->textField()->text(), "");
    RollTips::addNoOpenInfo(424242);  // no such stage: empty name
    EXPECT_EQ(RollTips::tips()->textField()->text(), "Opens after stage []");
}

TEST_F(Framework, CoinTipInsideASentenceOpensTheQuickBuy) {
    class ZRFastBuyComponent : public com::dialog::Dialog {};
    // The tip code finds the dialog by this name, so the local class must be registered before the
    // tip is added.
    com::dialog::DialogMgr::registerDialog<ZRFastBuyComponent>("ZRFastBuyComponent");
    // The pack's notEnoughCoin text only has to occur somewhere in the sentence to open the
    // dialog, which receives the int 1 as its parameter.
    RollTips::add("Sorry, not enough coins for this");
    auto quick =
        com::dialog::DialogMgr::instance()->getDlg(com::dialog::DialogMgr::classByName("ZRFastBuyComponent"));
    ASSERT_TRUE(quick);
    EXPECT_EQ(std::any_cast<int>(quick->_parameter), 1);
}

TEST_F(Framework, BusyIndicatorKeepsNoCount) {
    ShowLoader::remove();  // before any add: nothing
    ShowLoader::add("one");
    ShowLoader::add("two");
    ShowLoader::add("three");
    auto loader = ShowLoader::instance();
    EXPECT_EQ(loader->textField()->text(), "three");
    EXPECT_EQ(loader->parent(), &app().stage());
    // It takes every touch.
    EXPECT_NE(app().stage().hitTest({10, 10}), nullptr);
    const float angle = loader->spinner()->rotation();
    advance(0.5);
    EXPECT_NE(loader->spinner()->rotation(), angle);
    // One remove ends three adds and also stops the spinner's tween, which would otherwise stay in
    // the juggler.
    ShowLoader::remove();
    EXPECT_EQ(loader->parent(), nullptr);
    EXPECT_FALSE(app().juggler().containsTweens(loader->spinner().get()));
}

}  // namespace
}  // namespace framework_test
