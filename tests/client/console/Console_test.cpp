/*
 * Plays the console dialog as a user would inside a running town, then compares its text area, the
 * tips and the server's own player record. Apart from the plain text checks, the tests need the
 * demo bundle and skip without it. Where commands should take effect, allowGm is set before
 * toTown; the last test leaves it alone and expects nothing to change.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "../town/TownFixture.h"
#include "client/com/components/Scale9Button.h"
#include "client/com/components/TabButton.h"
#include "client/com/components/TabMenu.h"
#include "client/game/data/WidgetData.h"
#include "client/game/utils/GmView.h"
#include "devserver/Player.h"
#include "engine/display/Sprite.h"

using game::utils::GmView;
using towntest::demoBundle;
namespace fs = std::filesystem;

namespace {

class Console : public towntest::Town {
protected:
    engine::Ptr<GmView> open() {
        // The cast gives null when no such dialog opened, so callers assert the result before
        // using it.
        auto view =
            std::dynamic_pointer_cast<GmView>(com::dialog::DialogMgr::instance()->openByName("GmView"));
        frames(2);
        return view;
    }
    // Each panel keeps its text field under the same child name. A panel without one gives null,
    // which the callers here do not expect.
    static engine::Ptr<engine::TextInput> input(const engine::Ptr<engine::Sprite>& panel) {
        return std::dynamic_pointer_cast<engine::TextInput>(panel->getChildByName("txt_input"));
    }
    // Chooses the tab, fills the fields as given (a null text leaves the field alone) and taps Send.
    void send(GmView& v, com::components::TabButton& tabButton, const char* type, const char* num,
              const char* quality) {
        // The tab comes first because choosing one can fill fields itself, as Hero does with
        // quality 1; text typed earlier could be overwritten.
        tap(tabButton);
        if (type) input(v.view_type)->setText(type);
        if (num) input(v.view_num)->setText(num);
        if (quality) input(v.view_quality)->setText(quality);
        tap(*v.btn_ok);
    }
    // Reads the client's own bag, so a change here means that the server's push has come back.
    int bagPile(int type) { return game::data::WidgetData::pileByType(type); }
};

}  // namespace

TEST(ConsoleText, NamesAndTypesAreWidenedOnlyWhenShort) {
    // A name gets four spaces for each missing unit: "Sword" is one short of 6 and gains four,
    // "Aldric" is two short of 8 and gains eight.
    EXPECT_EQ(GmView::changeName("Sword", 6), "Sword    ");
    EXPECT_EQ(GmView::changeName("Iron Stone", 8), "Iron Stone");
    EXPECT_EQ(GmView::changeName("Aldric", 8), "Aldric        ");
    // Counted in UTF-16 units, not bytes.
    EXPECT_EQ(GmView::changeName("\xe5\x89\x91\xe5\x89\x91", 2), "\xe5\x89\x91\xe5\x89\x91");
    // Three bytes but a single unit, so one is missing; a byte count would add no padding.
    EXPECT_EQ(GmView::changeName("\xe5\x89\x91", 2), "\xe5\x89\x91    ");
    // Types gain one space for each missing character, not four: six digits widened to 8 get two.
    EXPECT_EQ(GmView::changeType("100011", 8), "100011  ");
    EXPECT_EQ(GmView::changeType("123456789", 8), "123456789");
}

TEST_F(Console, ListsHeroesAndItemsOfTheBundleByKindAndFiltersByName) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->text().empty());
    EXPECT_FALSE(v->btn_ok->visible());

    tap(*v->btn_lookHero);
    const std::string heroes = v->text();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(heroes.rfind("Aldric        30001 Brynn            30002 Corwin        30003 \n", 0), 0u)
        << heroes;
    EXPECT_EQ(std::count(heroes.begin(), heroes.end(), '\n'), 4);  // twelve heroes, three a line

    tap(*v->btn_lookgoods);
    const std::string mats = v->text();
    EXPECT_NE(mats.find("Iron Stone  10001     "), std::string::npos) << mats;
    EXPECT_NE(mats.find("Aldric Soul  30001     "), std::string::npos);
    EXPECT_EQ(mats.find("Orb"), std::string::npos);
    EXPECT_EQ(mats.find("Coins"), std::string::npos);

    tap(*v->btn_lookGem);
    EXPECT_NE(v->text().find("Ruby Orb  2001     "), std::string::npos) << v->text();
    EXPECT_EQ(v->text().find("Potion"), std::string::npos);
    tap(*v->btn_lookjingjie);
    EXPECT_NE(v->text().find("Sweep Ticket  12     "), std::string::npos) << v->text();
    tap(*v->btn_lookEquip);
    EXPECT_EQ(v->text().rfind("Sword      100011       Fine Sword  100012       ", 0), 0u) << v->text();

    // The filter runs the last look-up again; a name filter that nothing matches empties the area.
    tap(*v->btn_lookgoods);
    v->txt_filter->setText("Soul");
    EXPECT_EQ(v->text().find("Iron Stone"), std::string::npos);
    EXPECT_EQ(v->text().rfind("Aldric Soul  30001     ", 0), 0u) << v->text();
    tap(*v->btn_lookHero);
    EXPECT_TRUE(v->text().empty()) << v->text();
}

TEST_F(Console, SendChecksItsFieldsAndTablesBeforeEchoingTheCommand) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    // Commands the server takes, so that no refusal tip of the chat answer mixes with the console's own.
    serverSettings.allowGm = true;
    ASSERT_TRUE(toTown());
    auto v = open();
    ASSERT_TRUE(v);
    struct Case {
        com::components::TabButton* tab;
        const char *type, *num, *quality;
        std::string tip, echo;  // the tips in the demo language pack's English
    };
    // Leading zeros vanish from the command (007 is sent as 7), while 0 counts as no number for
    // goods. The hero case with an empty type leaves quality alone, so the tab's own 1 stands and
    // the type is what fails.
    const Case cases[] = {
        {v->tab_money.get(), nullptr, "", nullptr, "Enter a number!", ""},
        {v->tab_money.get(), nullptr, "007", nullptr, "", "#gold 7发送成功\n"},
        {v->tab_goods.get(), "99", "1", nullptr, "No such item", ""},
        {v->tab_goods.get(), "3001", "0", nullptr, "Enter a number!", ""},
        {v->tab_hero.get(), "30001", nullptr, "", "Enter a quality!", ""},
        {v->tab_hero.get(), "", nullptr, nullptr, "No such hero", ""},
        {v->tab_hero.get(), "30002", nullptr, "3", "", "#hero 30002 3发送成功\n"},
        {v->tab_vip.get(), nullptr, "2", nullptr, "", "#vip 2发送成功\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab->text() + " " + (c.type ? c.type : "-") + " " + (c.num ? c.num : "-"));
        // Taken before sending, because new echoes go on top of the older text; a refused case
        // must leave the area exactly as it was.
        const std::string before = v->text();
        send(*v, *c.tab, c.type, c.num, c.quality);
        EXPECT_EQ(tipText(), c.tip);
        EXPECT_EQ(v->text(), c.echo + before);
        // A tip still on screen would be read as the next case's result.
        if (auto tip = com::utils::RollTips::tips()) tip->removeFromParent();
        // Leave the tab so that the next case chooses it afresh.
        tap(c.tab == v->tab_exp.get() ? *v->tab_diamond : *v->tab_exp);
    }
    // Choosing Hero puts quality 1 in its field; focusing a field empties it; the fields take only
    // their digits, nine at most (quality: one of 1 to 7).
    tap(*v->tab_hero);
    EXPECT_EQ(input(v->view_quality)->text(), "1");
    tap(*input(v->view_quality));
    EXPECT_EQ(input(v->view_quality)->text(), "");
    // Neither 0, 8 nor 9 lies within 1 to 7, so nothing is entered. Of "35" below, the 3 fills the
    // only place and the 5 is dropped.
    input(v->view_quality)->onTextInput("089");
    EXPECT_EQ(input(v->view_quality)->text(), "");
    input(v->view_quality)->onTextInput("35");
    EXPECT_EQ(input(v->view_quality)->text(), "3");
    tap(*input(v->view_type));
    // The letter is skipped and the first nine digits fill the field; the final 0 and 1 no longer
    // fit.
    input(v->view_type)->onTextInput("12a345678901");
    EXPECT_EQ(input(v->view_type)->text(), "123456789");
    v->txt_filter->setText("Sol");
    // Unlike the number fields, the name filter keeps its text when focused.
    tap(*v->txt_filter);
    EXPECT_EQ(v->txt_filter->text(), "Sol");
    EXPECT_TRUE(v->view_type->visible() && v->view_quality->visible() && !v->view_num->visible());
    tap(*v->tab_mail);
    EXPECT_FALSE(v->view_type->visible() || v->view_num->visible() || v->view_quality->visible());

    // A tap beside the console closes it; the next opening starts afresh.
    tapAt(20, 400);
    ASSERT_TRUE(runUntil([&] { return !com::dialog::DialogMgr::instance()->isShow<GmView>(); }));
    auto again = open();
    ASSERT_TRUE(again);
    // v still holds the closed dialog, so a new one cannot reuse its address and the comparison is
    // meaningful.
    EXPECT_NE(again, v);
    EXPECT_TRUE(again->text().empty());
    EXPECT_FALSE(again->btn_ok->visible());
    EXPECT_FALSE(again->tabMenu_hero->selectedButton());
}

TEST_F(Console, AnItemCommandReachesTheBagThroughTheServersPushes) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    serverSettings.allowGm = true;
    ASSERT_TRUE(toTown());
    // The account may already own some, so growth is checked rather than a total.
    const int before = bagPile(10001);
    auto v = open();
    ASSERT_TRUE(v);
    send(*v, *v->tab_goods, "10001", "3", nullptr);
    ASSERT_TRUE(runUntil([&] { return bagPile(10001) == before + 3; })) << bagPile(10001);
    auto* p = server->world().find("town@mail.com");
    ASSERT_TRUE(p);
    const int coins = p->coin;
    send(*v, *v->tab_money, nullptr, "250", nullptr);
    ASSERT_TRUE(runUntil([&] { return p->coin == coins + 250; }));
    // The other number tabs, each checked on the server's side.
    auto lineUpExp = [&] {
        // Weighting the level by 100000 keeps the sum rising when a level-up lowers exp: level 2
        // with 90 gives 200090, level 3 with 10 gives 300010. This holds while exp stays below
        // 100000.
        long long sum = 0;
        for (const auto& h : p->heroes)
            if (h.seat >= 11 && h.seat <= 19) sum += h.level * 100000LL + h.exp;
        return sum;
    };
    const long long exp = lineUpExp();
    const int diamonds = p->diamond, heroes = static_cast<int>(p->heroes.size());
    send(*v, *v->tab_exp, nullptr, "40", nullptr);
    send(*v, *v->tab_diamond, nullptr, "70", nullptr);
    send(*v, *v->tab_tired, nullptr, "33", nullptr);
    send(*v, *v->tab_guan, nullptr, "4", nullptr);
    send(*v, *v->tab_vip, nullptr, "5", nullptr);
    send(*v, *v->tab_hero, "30003", nullptr, "2");
    // The hero command was sent last, so this one wait also covers the five before it, provided
    // the server handles them in the order sent.
    ASSERT_TRUE(runUntil([&] { return static_cast<int>(p->heroes.size()) == heroes + 1; }));
    EXPECT_GT(lineUpExp(), exp);
    EXPECT_EQ(p->diamond, diamonds + 70);
    EXPECT_EQ(p->tired, 33);
    EXPECT_EQ(p->tollgateid, 4);
    EXPECT_EQ(p->vip, 5);
    // The new hero is expected at the end of the list.
    EXPECT_EQ(p->heroes.back().type, 30003);
    EXPECT_EQ(p->heroes.back().quality, 2);
    // The largest amounts the field takes, again and again: the coins stop at the largest int.
    for (int i = 0; i < 3; ++i) send(*v, *v->tab_money, nullptr, "999999999", nullptr);
    // Two sends add 1999999998, which can still fit below 2147483647; three add 2999999997, which
    // cannot, so the sum has to be capped rather than wrap.
    ASSERT_TRUE(runUntil([&] { return p->coin == std::numeric_limits<int>::max(); })) << p->coin;
}

TEST_F(Console, CommandsAreRefusedWithoutAllowGm) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    auto* p = server->world().find("town@mail.com");
    ASSERT_TRUE(p);
    // The server's item count is kept beside the client's pile, so an item granted without
    // reaching the client would also be noticed.
    const int before = bagPile(10001), items = static_cast<int>(p->items.size()), coins = p->coin;
    auto v = open();
    ASSERT_TRUE(v);
    send(*v, *v->tab_goods, "10001", "3", nullptr);
    send(*v, *v->tab_money, nullptr, "250", nullptr);
    // With no change to wait for, a fixed run of frames gives the commands time to travel; too
    // short a run would let the checks pass early.
    frames(48);
    EXPECT_EQ(bagPile(10001), before);
    EXPECT_EQ(static_cast<int>(p->items.size()), items);
    EXPECT_EQ(p->coin, coins);
}
