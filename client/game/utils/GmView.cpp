/*
 * Runs a panel that lists goods and heroes by name and sends typed commands as chat messages. The
 * lookup buttons each pass a search to look, which keeps it in excuteDuz so that a change of the
 * filter can run it again. Separately, the chosen tab decides which input panels are visible, and
 * onOk uses the same tab and visibility to check the input and build the command. init must run
 * before the listeners are added, since it creates scrollBar and finds the inputs.
 */
#include "client/game/utils/GmView.h"

#include <memory>

#include "client/com/components/Scale9Button.h"
#include "client/com/components/TabButton.h"
#include "client/com/components/TabMenu.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/net/data/c/CChatSend.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/ScrollText.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Utf8.h"

namespace game::utils {

namespace {
constexpr std::size_t kRowsPerLine = 3;

engine::Ptr<engine::TextInput> inputOf(const engine::Ptr<engine::Sprite>& panel) {
    return std::dynamic_pointer_cast<engine::TextInput>(panel->getChildByName("txt_input"));
}

// A whole number of an input: empty gives 0, leading zeros vanish.
long long numberOf(const engine::Ptr<engine::TextInput>& input) {
    // init limits the number inputs to nine digits, so the sum cannot overflow here and the type
    // still fits the int32 casts in onOk.
    long long n = 0;
    for (char c : input->text())
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}
}  // namespace

std::string GmView::changeName(const std::string& name, std::size_t num) {
    std::string out = name;
    // Pads with four spaces for each missing UTF-16 unit: a name of 3 units with num 8 gets 20
    // spaces. A name that is long enough stays whole.
    for (std::size_t n = engine::utf8::utf16Length(name); n < num; ++n) out += "    ";
    return out;
}

std::string GmView::changeType(const std::string& type, std::size_t num) {
    std::string out = type;
    for (std::size_t n = engine::utf8::utf16Length(type); n < num; ++n) out += ' ';
    return out;
}

std::string GmView::findGoods(const std::string& filter, std::size_t nameLen, int tab, int sort,
                              std::size_t typeLen) {
    std::string out;
    std::size_t taken = 0;
    data::Goods::goods.eachValue([&](const std::shared_ptr<data::Goods>& g) {
        // A tab or sort of -1 matches any value, and typeLen 0 leaves the type number unpadded.
        if (!g || (tab != -1 && g->tab != tab) || (sort != -1 && g->sort != sort)) return;
        if (g->name.find(filter) == std::string::npos) return;
        const std::string type = std::to_string(g->type);
        out += changeName(g->name, nameLen) + "  " + (typeLen ? changeType(type, typeLen) : type) + "     ";
        // Only matches are counted, so a line breaks after the third, sixth and ninth hit,
        // whatever was skipped between them.
        if (++taken % kRowsPerLine == 0) out += "\n";
    });
    return out;
}

std::string GmView::findHeroes(const std::string& filter) {
    std::string out;
    std::size_t taken = 0;
    data::HeroData::hero.eachValue([&](const std::shared_ptr<data::HeroData>& h) {
        if (!h || h->name.find(filter) == std::string::npos) return;
        out += changeName(h->name, 8) + std::to_string(h->type) + " ";
        if (++taken % kRowsPerLine == 0) out += "\n";
    });
    return out;
}

std::string GmView::text() const {
    return scrollBar ? scrollBar->text() : std::string();
}

void GmView::init() {
    // The text field info serves as the pattern: the scrolling text takes its format, size and
    // position, with its own font size and colour.
    engine::TextFormat f = info->format();
    f.size = 20;
    f.color = 0xffffff;
    scrollBar = engine::ScrollText::create(com::view::ViewRuntime::fonts(), info->width(), info->height(), f);
    scrollBar->setName("scrollBar");
    scrollBar->setPosition(info->x(), info->y());
    addChild(scrollBar);
    clickBackroundClose();
    // Each panel must hold a TextInput named "txt_input", because the limits below are set on the
    // results directly.
    input_type = inputOf(view_type);
    input_num = inputOf(view_num);
    input_quality = inputOf(view_quality);
    input_filter = txt_filter;
    for (const auto& in : {input_type, input_num}) {
        in->setRestrict("0-9");
        in->setMaxChars(9);
    }
    input_quality->setRestrict("1-7");
    input_quality->setMaxChars(1);
    // The button and the input panels stay hidden until onTab shows those that fit the chosen tab.
    btn_ok->setVisible(false);
    for (const auto& p : {view_type, view_num, view_quality}) p->setVisible(false);
}

void GmView::show() {
    setToCenter();
    keepOnScreen();
}

void GmView::addListenerHandler() {
    GmViewBase::addListenerHandler();
    // The searches read _filter when they run, not when they are bound here, so a kept search
    // follows later changes of the filter.
    auto on = [this](const auto& button, std::function<std::string()> lookup) {
        addViewListener(button, engine::Event::TRIGGERED,
                        Listener::of([this, lookup](engine::Event&) { look(lookup); }));
    };
    on(btn_lookHero, [this] { return findHeroes(_filter); });
    on(btn_lookgoods, [this] { return findGoods(_filter, 8, 1, -1, 0); });
    on(btn_lookstrengthen, [this] { return findGoods(_filter, 8, 2, 1, 0); });
    on(btn_lookGem, [this] { return findGoods(_filter, 8, 2, 4, 0); });
    on(btn_lookjingjie, [this] { return findGoods(_filter, 8, 2, 6, 0); });
    on(btn_lookEquip, [this] { return findGoods(_filter, 6, 5, -1, 8); });
    addViewListener(btn_ok, engine::Event::TRIGGERED, delegate(&GmView::onOk));
    addViewListener(tabMenu_hero, engine::Event::CHANGE, delegate(&GmView::onTab));
    // Each listener belongs to the input it clears; a weak pointer keeps the input from holding
    // itself alive.
    for (const auto& in : {input_type, input_num, input_quality})
        addViewListener(in, engine::TextInput::FOCUS_IN,
                        Listener::of([weak = std::weak_ptr<engine::TextInput>(in)](engine::Event&) {
                            if (auto input = weak.lock()) input->setText("");
                        }));
    addViewListener(input_filter, engine::Event::CHANGE, delegate(&GmView::onFilter));
}

void GmView::look(std::function<std::string()> lookup) {
    excuteDuz = std::move(lookup);
    scrollBar->setText(excuteDuz());
}

void GmView::onFilter(engine::Event&) {
    _filter = input_filter->text();
    // Before the first lookup there is nothing to run, so the new filter is only stored for later.
    if (excuteDuz) scrollBar->setText(excuteDuz());
}

void GmView::onTab(engine::Event&) {
    // Everything is hidden first, then goods shows type and number, hero shows type and quality,
    // and the other tabs except mail show the number alone. With mail or no tab, main stays null
    // and the panels remain hidden.
    for (const auto& p : {view_type, view_num, view_quality}) p->setVisible(false);
    const auto tab = tabMenu_hero->selectedButton();
    engine::Ptr<engine::Sprite> main;
    if (tab == tab_goods) {
        main = view_type;
        view_num->setVisible(true);
        input_num->setText("");
    } else if (tab == tab_hero) {
        main = view_type;
        view_quality->setVisible(true);
        input_quality->setText("1");
    } else if (tab && tab != tab_mail) {
        main = view_num;
    }
    if (!main) return;
    main->setVisible(true);
    auto in = inputOf(main);
    in->setText("");
    in->setFocus();
    btn_ok->setVisible(true);
}

void GmView::onOk(engine::Event&) {
    const long long type = numberOf(input_type), quality = numberOf(input_quality), num = numberOf(input_num);
    // Only inputs that are on show are required. Since numberOf gives 0 for an empty field, 0
    // means "not filled in".
    if (view_quality->visible() && quality == 0) return addTips("请输入品质!");
    if (view_num->visible() && num == 0) return addTips("请输入数量!");
    const auto tab = tabMenu_hero->selectedButton();
    const std::string n = std::to_string(num);
    std::string command;
    if (tab == tab_exp)
        command = "#exp " + n;
    else if (tab == tab_money)
        command = "#gold " + n;
    else if (tab == tab_diamond)
        command = "#diamond " + n;
    else if (tab == tab_guan)
        command = "#tollgate " + n;
    else if (tab == tab_tired)
        command = "#power " + n;
    else if (tab == tab_vip)
        command = "#vip " + n;
    else if (tab == tab_goods) {
        // The type must exist in the goods table before a command is built. Type 1001 with number
        // 5 gives "#item 1001 5".
        if (!data::Goods::goods.getValue(static_cast<std::int32_t>(type))) return addTips("没有此物品");
        command = "#item " + std::to_string(type) + " " + n;
    } else if (tab == tab_hero) {
        if (!data::HeroData::hero.getValue(static_cast<std::int32_t>(type))) return addTips("没有此英雄");
        command = "#hero " + std::to_string(type) + " " + std::to_string(quality);
    }
    // The new line goes in front of the old text, so the latest command stands at the top.
    scrollBar->setText(command + "发送成功\n" + scrollBar->text());
    sendMsg(command);
}

void GmView::sendMsg(const std::string& message) {
    auto chat = std::make_shared<net::data::c::CChatSend>();
    chat->type = 1;
    chat->content = message;
    sendMessage(chat);
}

}  // namespace game::utils
