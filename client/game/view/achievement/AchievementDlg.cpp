/*
 * Shows the achievements in four tabs, an overview and three section lists, drawn from
 * AchievementData. A tab change and the store's onUpate signal both end in refresh, which redraws
 * just the current panel. The signal is connected in init and cut in dispose.
 */
#include "client/game/view/achievement/AchievementDlg.h"

#include "client/com/langue/Langue.h"
#include "client/com/view/EventType.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/achievement/Overall.h"
#include "client/game/view/achievement/TaskList.h"

namespace game::view::achievement {

AchievementDlg::AchievementDlg() {
    setName("AchievementDlg");
    isVisible = true;
}

void AchievementDlg::init() {
    _closeButton = btn_close;
    // The store can outlive the dialog, so the callback holds it weakly and does nothing once it
    // is gone. weak_from_this would be empty in the constructor, hence the place in init.
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    update_ = AchievementData::instance()->onUpate.add([self, this] {
        if (!self.lock()) return;
        refresh();
        playSound("chengjiulingqu");
    });
}

void AchievementDlg::addListenerHandler() {
    addContextListener(com::view::EventType::SELECTTAB, delegate(&AchievementDlg::onSelectTab));
    AchievementDlgBase::addListenerHandler();
}

void AchievementDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                          const Callback& okFunction, const Callback& cancelFunction) {
    // A non-zero int picks the tab to open on; zero or another type keeps the default. It is set
    // before the base class opens the dialog.
    if (const int* first = std::any_cast<int>(&parameter); first && *first != 0) defaultSelect = *first;
    AchievementDlgBase::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

std::vector<engine::Ptr<engine::DisplayObject>> AchievementDlg::listTabButton() {
    const auto menu = com::langue::Langue::getLans("AchievementMenu");
    const std::vector<engine::Ptr<com::components::TabButton>> tabs{tab_1, tab_2, tab_3, tab_4};
    // A menu text with too few entries leaves the remaining captions empty.
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->setText(i < menu.size() ? menu[i] : std::string());
    return {tab_1, tab_2, tab_3, tab_4};
}

std::vector<com::dialog::TabDialog::TabReference> AchievementDlg::listTabReference() {
    auto sectionList = [] {
        auto list = std::make_shared<TaskList>();
        list->setPosition(PANEL_X, PANEL_Y);
        return std::static_pointer_cast<engine::DisplayObject>(list);
    };
    // The order must match listTabButton, and refresh relies on the overview being at index 0.
    return {TabReference::of<Overall>(), TabReference{sectionList, nullptr},
            TabReference{sectionList, nullptr}, TabReference{sectionList, nullptr}};
}

void AchievementDlg::onSelectTab(engine::Event&) {
    refresh();
}

void AchievementDlg::refresh() {
    auto panel = currentPanel();
    if (!panel) return;
    const int t = currentSelect();
    if (t == 0) {
        if (auto overall = std::dynamic_pointer_cast<Overall>(panel)) overall->restItemRender();
        return;
    }
    if (auto list = std::dynamic_pointer_cast<TaskList>(panel))
        list->restItemRender(AchievementData::instance()->SectionList(t + 1));
}

void AchievementDlg::dispose() {
    update_.disconnect();
    AchievementDlgBase::dispose();
}

}  // namespace game::view::achievement
