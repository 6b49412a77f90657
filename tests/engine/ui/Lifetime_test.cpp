#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "UiTestSupport.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/DragDropManager.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/List.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/TextInput.h"

using namespace engine;

// Runs under AddressSanitizer: nothing may call into a control or a stage that is gone.
TEST(UiLifetime, ControlsAndManagersMayDieInAnyOrder) {
    auto stage = std::make_unique<Stage>(300, 300);
    auto focus = std::make_unique<FocusManager>(*stage);
    auto drag = std::make_unique<DragDropManager>(*stage);
    auto popUps = std::make_unique<PopUpManager>(*stage);

    auto input = TextInput::create(std::make_shared<FontRegistry>(), 100, 30);
    stage->addChild(input);
    input->setFocus();
    popUps->addPopUp(std::make_shared<Quad>(50, 50), false, false);

    // A list thrown into motion, then removed and destroyed while the stage keeps running.
    {
        auto list = std::make_shared<List>();
        list->setSize(200, 200);
        list->setItemRendererFactory([] { return std::make_shared<uitest::Row>(200, 20); });
        std::vector<int> items(1000);
        std::iota(items.begin(), items.end(), 0);
        list->setDataProvider(ListCollection::of(items));
        stage->addChild(list);
        uitest::step(*stage);
        uitest::swipe(*stage, {100, 180}, {100, 20}, 3, false);
        EXPECT_TRUE(list->isScrolling());
        list->removeFromParent(true);
    }
    uitest::step(*stage, 5);

    // A drag whose source and target are destroyed mid-way.
    {
        auto source = std::make_shared<Quad>(20, 20);
        source->setPosition(200, 200);
        auto target = std::make_shared<Quad>(50, 50);
        target->setPosition(100, 100);
        target->addEventListener(DragDropEvent::DRAG_ENTER, [&](Event&) { drag->acceptDrag(target.get()); });
        stage->addChild(source);
        stage->addChild(target);
        stage->processTouch(TouchPhase::Began, 205, 205);
        drag->startDrag(source, {205, 205}, nullptr, std::make_shared<Quad>(5, 5));
        stage->processTouch(TouchPhase::Moved, 120, 120);
        EXPECT_EQ(drag->dropTarget(), target);
        target->removeFromParent(true);
        source->removeFromParent(true);
    }
    stage->processTouch(TouchPhase::Moved, 130, 130);
    stage->processTouch(TouchPhase::Ended, 130, 130);
    uitest::step(*stage);
    EXPECT_FALSE(drag->isDragging());

    // Start another drag and let the stage go first, then the managers.
    auto source = std::make_shared<Quad>(20, 20);
    stage->addChild(source);
    stage->processTouch(TouchPhase::Began, 5, 5);
    drag->startDrag(source, {5, 5}, nullptr, std::make_shared<Quad>(5, 5));
    popUps->addPopUp(std::make_shared<Quad>(50, 50));
    input->setFocus();
    stage.reset();
    popUps.reset();
    drag.reset();
    focus.reset();
    EXPECT_TRUE(input->hasFocus());  // nobody left to blur it; it still works on its own
    input->clearFocus();
}
