/*
 * Runs the two scrolling bars, horn and system, against simulated time and reads back position,
 * text and markup. A new horn line takes over its bar at once, while system announcements wait in
 * the static messages queue and start oldest first. The bars and the queue outlive a single test,
 * so the fixture closes and empties them before and after it, and hangs the shared global layer on
 * the stage for its duration.
 */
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
    // Sender 0 is the server and makes compose() add an outer gold run, so the default id is a
    // player's.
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
    // The strip travels left, so after five seconds it lies left of its start; the next line has
    // to put it back there at once.
    EXPECT_LT(bar->mover->x(), bar->startX());
    ZRMessageHornComponent::open(info("bob", "<font color=\"#ff0000\">second</font>"));
    EXPECT_NEAR(bar->mover->x(), bar->startX(), 1e-3);
    EXPECT_EQ(shown(bar->txt_noticeTxt->text()), "bob  <font color=\"#ff0000\">second</font>");
    // 21 seconds outlast one pass, after which the bar has faded out and its tween has ended.
    advance(21);
    EXPECT_EQ(bar->alpha(), 0.f);
    EXPECT_FALSE(bar->isTween);
}

// The horn icon travels with the text but below the strip's clip, so only the text is seen scrolling.
TEST_F(Marquee, TheHornIconLiesBelowTheClippedStrip) {
    ZRMessageHornComponent::open(info("amy", "hello"));
    auto bar = ZRMessageHornComponent::notice();
    ASSERT_TRUE(bar);
    auto box = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(bar->mover);
    ASSERT_TRUE(box);
    auto icon = box->getChildByName("ui_icon_chat1");
    ASSERT_TRUE(icon);
    ASSERT_TRUE(bar->clipRect());
    const auto clip = *bar->clipRect();
    for (double t : {0.0, 10.0}) {
        advance(t);
        // Measured in the bar's own coordinates, the ones its clip rectangle uses, so the two can
        // be compared while the box travels.
        const auto seen = icon->getBounds(bar.get());
        EXPECT_GE(seen.y, clip.y + clip.height) << "at " << t << " s";
        const auto text = bar->txt_noticeTxt->getBounds(bar.get());
        EXPECT_LT(text.y, clip.y + clip.height);
        EXPECT_GT(text.x + text.width, icon->getBounds(bar.get()).x + icon->getBounds(bar.get()).width)
            << "the text sits right of the icon";
    }
}

TEST_F(Marquee, WaitingAnnouncementsScrollOneAfterAnother) {
    // Fills the queue directly, so these lines wait until checkMsg() takes the first one.
    for (const char* text : {"one", "two", "three"})
        ZRMessageSystemComponent::messages.push_back(info("", text, 0));
    ZRMessageSystemComponent::checkMsg();
    auto bar = ZRMessageSystemComponent::notice();
    ASSERT_TRUE(bar);
    EXPECT_EQ(shownText(*bar), " : one");
    // A new one while two wait: the oldest waiting one starts, the new one queues behind.
    ZRMessageSystemComponent::open(info("", "four", 0));
    // The arrival cuts "one" short and starts "two"; "three" and "four" are left waiting.
    EXPECT_EQ(shownText(*bar), " : two");
    ASSERT_EQ(ZRMessageSystemComponent::messages.size(), 2u);
    EXPECT_EQ(ZRMessageSystemComponent::messages.back().content, "four");
    // A little over one pass, so exactly one change of line falls into this step and into the
    // next.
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
    // Looks for a run that is exactly the name: the markup in it has to survive both the search in
    // the content and the escaping.
    for (const auto& r : runs) cyan = cyan || (r.text == "<i>amy</i>" && r.color == 0x33FCFC);
    EXPECT_TRUE(cyan);
    // No sender name: shown all the same, without an error.
    EXPECT_NO_THROW(ZRMessageSystemComponent::open(info("", "maintenance at noon", 0)));
}

// The server's own announcements (sender 0) sit in one more gold run around their coloured runs; a horn
// line is the name and the content in the marquees' bold size-32 runs.
TEST_F(Marquee, ServerAnnouncementsAreWrappedInGoldAndHornLinesUseTheMarqueeRuns) {
    const std::string gold = "<font color='#FFCC00' face='方正综艺简体' size='32'><b>";
    const auto fromServer = ZRMessageSystemComponent::compose(info("amy", "amy won", 0));
    // rfind with position 0 can match only at the start, so this is a starts-with test.
    EXPECT_EQ(fromServer.rfind(gold, 0), 0u) << fromServer;
    const auto fromPlayer = ZRMessageSystemComponent::compose(info("amy", "amy won", 7));
    EXPECT_NE(fromPlayer.rfind(gold, 0), 0u) << fromPlayer;
    // The sender id alone makes the difference: the player's markup sits unchanged inside the gold
    // run, whose colour yields to the inner ones.
    EXPECT_EQ(fromServer, gold + fromPlayer + "</b></font>");
    bool cyan = false;
    for (const auto& r : engine::parseMarkup(fromServer, 0))
        cyan = cyan || (r.text == "amy" && r.color == 0x33FCFC);
    EXPECT_TRUE(cyan) << "the inner runs keep their colours";

    EXPECT_EQ(ZRMessageHornComponent::fontRun("#ff9900", "a<b"),
              "<font color='#ff9900' face='方正综艺简体' size='32'><b>a&lt;b</b></font>");
}

}  // namespace
}  // namespace chattest
