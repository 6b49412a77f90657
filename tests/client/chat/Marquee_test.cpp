#include <gtest/gtest.h>

#include "client/chat/ChatFixture.h"
#include "client/game/common/ZRSession.h"
#include "client/game/view/chat/component/ZRMessageHornComponent.h"
#include "client/game/view/chat/component/ZRMessageSystemComponent.h"

namespace chattest {
namespace {

using game::managers::ZRMessageInfo;
using game::view::chat::component::ZRMessageHornComponent;
using game::view::chat::component::ZRMessageSystemComponent;

class Marquee : public ChatStage {
protected:
    Marquee() : ChatStage(Layers::Fresh) {}
    void SetUp() override {
        ChatStage::SetUp();
        app().stage().addChild(game::common::ZRSession::layerGlobal());
        ZRMessageSystemComponent::messages.clear();
        ZRMessageHornComponent::close();
        ZRMessageSystemComponent::close();
    }
    void TearDown() override {
        ZRMessageHornComponent::close();
        ZRMessageSystemComponent::close();
        ZRMessageSystemComponent::messages.clear();
        game::common::ZRSession::layerGlobal()->removeFromParent();
        ChatStage::TearDown();
    }
    static ZRMessageInfo info(const std::string& name, const std::string& content, int id = 1) {
        ZRMessageInfo m;
        m.name = name;
        m.content = content;
        m.id = id;
        return m;
    }
    static std::string shownText(const ZRMessageSystemComponent& bar) {
        return shown(bar.txt_noticeTxt->text());
    }
};

TEST_F(Marquee, AnewHornLineInterruptsTheOneOnScreenAndShowsAsTyped) {
    ZRMessageHornComponent::open(info("<b>amy</b>", "first"));
    auto bar = ZRMessageHornComponent::notice();
    ASSERT_TRUE(bar);
    advance(5);
    EXPECT_LT(bar->mover->x(), bar->startX());
    ZRMessageHornComponent::open(info("bob", "<font color=\"#ff0000\">second</font>"));
    EXPECT_NEAR(bar->mover->x(), bar->startX(), 1e-3);
    EXPECT_EQ(shown(bar->txt_noticeTxt->text()), "bob  <font color=\"#ff0000\">second</font>");
    advance(21);
    EXPECT_EQ(bar->alpha(), 0.f);
    EXPECT_FALSE(bar->isTween);
}

TEST_F(Marquee, WaitingAnnouncementsScrollOneAfterAnother) {
    for (const char* text : {"one", "two", "three"})
        ZRMessageSystemComponent::messages.push_back(info("", text, 0));
    ZRMessageSystemComponent::checkMsg();
    auto bar = ZRMessageSystemComponent::notice();
    ASSERT_TRUE(bar);
    EXPECT_EQ(shownText(*bar), " : one");
    // A new one while two wait: the oldest waiting one starts, the new one queues behind.
    ZRMessageSystemComponent::open(info("", "four", 0));
    EXPECT_EQ(shownText(*bar), " : two");
    ASSERT_EQ(ZRMessageSystemComponent::messages.size(), 2u);
    EXPECT_EQ(ZRMessageSystemComponent::messages.back().content, "four");
    advance(20.2);
    EXPECT_EQ(shownText(*bar), " : three");
    // With none waiting a town show leaves the running one alone.
    advance(20.2);
    EXPECT_EQ(shownText(*bar), " : four");
    ZRMessageSystemComponent::checkMsg();
    EXPECT_EQ(shownText(*bar), " : four");
    EXPECT_TRUE(bar->isTween);
}

TEST_F(Marquee, AnnouncementsColourThePlayerAndNeverTakeMarkup) {
    const auto html = ZRMessageSystemComponent::compose(info("<i>amy</i>", "<i>amy</i> won <b>big</b>", 5));
    const auto runs = engine::parseMarkup(html, 0);
    std::string all;
    for (const auto& r : runs) all += r.text;
    EXPECT_EQ(all, " : <i>amy</i> won <b>big</b>");
    bool cyan = false;
    for (const auto& r : runs) cyan = cyan || (r.text == "<i>amy</i>" && r.color == 0x33FCFC);
    EXPECT_TRUE(cyan);
    // No sender name: shown all the same, without an error.
    EXPECT_NO_THROW(ZRMessageSystemComponent::open(info("", "maintenance at noon", 0)));
}

}  // namespace
}  // namespace chattest
