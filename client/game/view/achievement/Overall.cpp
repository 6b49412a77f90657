/*
 * Draws the overview tab: the current achievements as a list, three section bars and a total bar.
 * init asks the server for the list if that has not been answered yet; the answer goes through
 * onList into the store and then to restItemRender. The bars are fills of full width cut off by
 * clips, so clipFills has to run before showProgress.
 */
#include "client/game/view/achievement/Overall.h"

#include <algorithm>

#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/data/Attain.h"
#include "client/game/net/data/c/CAttain_init.h"
#include "client/game/net/data/s/SAttain_init.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/viewBase/AchievementDlgBase.h"
#include "engine/core/Log.h"

namespace game::view::achievement {

// Done is the section's rows minus those still ahead on its entries. With 10 rows and two entries
// that have 3 and 1 left, done is 6 and the fill is six tenths of SECTION_BAR. A section without
// rows gets an empty bar, which also avoids a division by zero.
Overall::Bar Overall::sectionBar(const AchievementData& store, int section) {
    Bar b;
    b.total = AchievementData::getSectionTotals(section);
    b.done = b.total - store.getSectionCompletes(store.SectionList(section));
    if (b.done < 0) {
        engine::log::warn("[Overall] section " + std::to_string(section) +
                          " has more entries ahead than rows");
        b.done = 0;
    }
    b.fill = b.total > 0 ? SECTION_BAR * static_cast<float>(b.done) / static_cast<float>(b.total) : 0;
    return b;
}

void Overall::init() {
    const auto menu = com::langue::Langue::getLans("AchievementMenu");
    int i = 0;
    for (const auto& caption : {Progress1, Progress2, Progress3, Progress4}) {
        caption->setText(static_cast<std::size_t>(i) < menu.size() ? menu[static_cast<std::size_t>(i)]
                                                                   : std::string());
        ++i;
    }
    clipFills();
    list = std::make_shared<TaskList>(viewBase::AchievementDlgBase::PANEL_W, LIST_H);
    addChild(list);
    registerField("list", list);
    auto store = AchievementData::instance();
    // isSend turns true when the answer arrives in onList, not on sending, so a tab built before
    // then asks again.
    if (!store->isSend) {
        com::utils::ShowLoader::add();
        sendMessage<net::data::c::CAttain_init>();
    } else {
        restItemRender();
    }
}

// Each fill keeps its full width inside a clip from its left edge; the clip's width is the done part.
void Overall::clipFills() {
    std::size_t i = 0;
    for (const auto& fill : {par_1, par_2, par_3, par_4}) {
        auto clip = std::make_shared<engine::Sprite>();
        clip->setName(fill->name() + "_clip");
        clip->setPosition(fill->x(), fill->y());
        clip->setTouchable(false);
        // The clip takes the fill's place among the children, so the bar keeps its depth when the
        // fill moves inside.
        addChildAt(clip, getChildIndex(fill.get()));
        // The clip now carries the position, and the fill's own must be zero or the offset would
        // count twice.
        fill->setPosition(0, 0);
        clip->addChild(fill);
        clips_[i++] = clip;
    }
    // Starts the bars empty, so no full bar shows while the list is awaited.
    for (int bar = 1; bar <= 4; ++bar) clipFill(bar, 0);
}

void Overall::clipFill(int bar, float width) {
    clips_[static_cast<std::size_t>(bar - 1)]->setClipRect(engine::Rectangle{0, 0, width, BAR_H});
}

void Overall::addListenerHandler() {
    View::addListenerHandler();
    addServerListener(net::data::s::SAttain_init::CMD, delegate(&Overall::onList));
}

void Overall::onList(engine::Event& event) {
    auto store = AchievementData::instance();
    // The store is fed here directly, so restItemRender below finds the list whether or not the
    // hub has delivered the message yet.
    if (const auto* m = event.dataAs<std::shared_ptr<com::net::DataBase>>())
        store->handle(net::data::s::SAttain_init::CMD, *m);
    store->isSend = true;
    com::utils::ShowLoader::remove();
    restItemRender();
}

void Overall::restItemRender() {
    auto store = AchievementData::instance();
    if (!store->hasList) return;
    list->restItemRender(store->attainInfo);
    showProgress();
}

void Overall::showProgress() {
    auto store = AchievementData::instance();
    const std::array<engine::Ptr<engine::TextField>, 3> rates{ProgressRate2, ProgressRate3, ProgressRate4};
    int done = 0;
    for (int s : {4, 3, 2}) {
        const auto b = sectionBar(*store, s);
        done += b.done;
        // Section 2 lies at index 0 of rates, but its clip is bar 2, since bar 1 is the total.
        rates[static_cast<std::size_t>(s - 2)]->setText(b.text());
        clipFill(s, b.fill);
    }
    const int total = game::data::Attain::totals;
    ProgressRate1->setText(std::to_string(done) + " / " + std::to_string(total));
    // The text may show more done than the total, but min holds the bar at its full width. With 30
    // of 120 done, a quarter of TOTAL_BAR shows.
    const float fill =
        total > 0 ? TOTAL_BAR * static_cast<float>(std::min(done, total)) / static_cast<float>(total) : 0;
    clipFill(1, fill);
}

void Overall::dispose() {
    // The list exists only after init, hence the test; it is disposed before the base class takes
    // the view down.
    if (list) list->dispose();
    list.reset();
    OverallBase::dispose();
}

}  // namespace game::view::achievement
