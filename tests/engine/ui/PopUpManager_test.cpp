/*
 * Carries one PopUpManager on a 400 by 300 stage through adding, layering and removing pop-ups,
 * and checks what a tap still reaches underneath. Every block starts from the state the one before
 * it left, so the steps cannot be reordered freely.
 */
#include "engine/ui/PopUpManager.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

using namespace engine;

TEST(PopUpManager, ModalPopUpsSitOnTopCentredAndTheirOverlayCatchesTouches) {
    Stage stage(400, 300);
    auto below = std::make_shared<Quad>(400, 300);
    stage.addChild(below);
    PopUpManager popUps(stage);
    int belowTouches = 0;
    below->addEventListener(Event::TOUCH, [&](Event& e) {
        if (e.as<TouchEvent>().getTouch(below.get(), TouchPhase::Began)) ++belowTouches;
    });

    auto dialog = std::make_shared<Quad>(100, 50);
    popUps.addPopUp(dialog, true, true);
    EXPECT_TRUE(popUps.isPopUp(dialog.get()));
    EXPECT_TRUE(popUps.isModal(dialog.get()));
    // Centred on the stage: (400 - 100) / 2 = 150 across and (300 - 50) / 2 = 125 down.
    EXPECT_FLOAT_EQ(dialog->x(), 150);
    EXPECT_FLOAT_EQ(dialog->y(), 125);
    uitest::tap(stage, 10, 10);
    EXPECT_EQ(belowTouches, 0);

    // Later children of the root still go under the pop-ups.
    auto later = std::make_shared<Quad>(400, 300);
    stage.addChild(later);
    EXPECT_EQ(stage.getChildIndex(popUps.layer().get()), stage.numChildren() - 1);

    auto tip = std::make_shared<Quad>(10, 10);
    popUps.addPopUp(tip, false, false);
    EXPECT_FALSE(popUps.isModal(tip.get()));
    EXPECT_EQ(popUps.numPopUps(), 2u);
    EXPECT_EQ(popUps.layer()->numChildren(), 3);  // overlay, dialog, tip

    // Taken off by other code: the overlay goes too.
    dialog->removeFromParent();
    EXPECT_FALSE(popUps.isPopUp(dialog.get()));
    // Only the tip remains of the three children.
    EXPECT_EQ(popUps.layer()->numChildren(), 1);
    // This quad covers the whole stage above the first one, so it has to go before a tap can reach
    // that one again.
    stage.removeChild(later);
    uitest::tap(stage, 10, 10);
    EXPECT_EQ(belowTouches, 1);

    popUps.addPopUp(dialog);
    popUps.removeAllPopUps();
    EXPECT_EQ(popUps.numPopUps(), 0u);
    EXPECT_EQ(popUps.layer()->numChildren(), 0);
    EXPECT_EQ(dialog->parent(), nullptr);
}
