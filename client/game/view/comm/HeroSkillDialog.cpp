/*
 * Fills a popup with one hero's data and up to three skill buttons, and opens a skill description
 * while a button is held. creatUI hides the buttons without a skill row and closes up the rest. A
 * touch finds its skill again from the number at the end of the button's name, so moving the
 * buttons does not change what they describe.
 */
#include "client/game/view/comm/HeroSkillDialog.h"

#include <algorithm>

#include "client/game/common/Constants.h"

#include <string>

#include "client/com/langue/Langue.h"
#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/SkillData.h"
#include "client/game/view/comm/SkillDesDialog.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::comm {

using L = viewBase::WidgetLayout;

namespace {
// Skills are numbered from 1 to 3 here; any other number gives id 0.
std::int32_t skillId(const game::data::HeroData& hero, int number) {
    return number == 1 ? hero.skill1 : number == 2 ? hero.skill2 : number == 3 ? hero.skill3 : 0;
}
}  // namespace

// One skill sits at 178, which is also the middle of three set 49 apart; two stand 68 apart. Other
// counts give an empty list.
std::vector<float> HeroSkillDialog::skillTops(int shown) {
    switch (shown) {
        case 1:
            return {178};
        case 2:
            return {143, 211};
        case 3:
            return {129, 178, 227};
        default:
            return {};
    }
}

void HeroSkillDialog::init() {
    setName("HeroSkillDialog");
    enableTween = true;
    clickBackroundClose(0.1f);
}

void HeroSkillDialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer,
                           const std::any& parameter, const Callback& okFunction,
                           const Callback& cancelFunction) {
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    if (const auto* h = std::any_cast<std::shared_ptr<game::data::HeroData>>(&parameter)) hero_ = *h;
    creatUI();
    // Centred below the title gap as far as the screen leaves room for the whole popup.
    const int room = common::Constants::virtualHeight - static_cast<int>(HEIGHT);
    // The offset is the spare height held between 0 and 72: 200 spare gives 72, 50 gives 50, and a
    // screen lower than the popup gives 0.
    setToCenter(0, std::clamp(room, 0, 72));
}

void HeroSkillDialog::creatUI() {
    if (!hero_) return;
    const auto& h = *hero_;
    heroIcon->setTexture(L::texture(common::Res::getHeroIconTextures(h.show)));
    text_heroName->setText(h.name);
    text_expert->setText(getLangue("Expert_Location"));
    text_expertValue->setText(com::langue::Langue::getLansItem("hero_job", h.job - 1));
    text_HabitWeapon->setText(getLangue("Usual_Weapons"));
    text_HabitWeaponValue->setText(com::langue::Langue::getLansItem("Equip_type", h.weapon - 1));
    text_heroInfo->setText(h.des);
    quality->setTexture(L::texture(common::Res::getQualityHeroTextures(h.quality)));
    jobIcon->setTexture(L::texture(common::Res::getJobIconTextures(h.job)));
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        auto button = skillButton(i);
        auto name = skillName(i);
        auto row = game::data::SkillData::getSkill(skillId(h, i + 1));
        button->setVisible(row != nullptr);
        // A button without a skill row is also closed to touches and gets no listener below.
        button->setTouchable(row != nullptr);
        name->setText(row ? row->name : "");
        if (!row) continue;
        button->setUpState(L::texture(row->skillIcon));
        addViewListener(button, engine::Event::TOUCH, delegate(&HeroSkillDialog::onSkillTouch));
        shown.push_back(i);
    }
    // The shown buttons close up without gaps; each keeps its own skill through its name.
    const auto tops = skillTops(static_cast<int>(shown.size()));
    // With only the first and third skills present, shown is {0, 2} and the tops are {143, 211},
    // so the third button moves up to 211.
    for (std::size_t k = 0; k < shown.size(); ++k) {
        skillButton(shown[k])->setY(tops[k]);
        skillName(shown[k])->setY(tops[k] + NAME_DROP);
    }
}

void HeroSkillDialog::onSkillTouch(engine::Event& e) {
    auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
    const auto* button = dynamic_cast<const engine::DisplayObject*>(e.currentTarget());
    if (!touch || !button || !hero_) return;
    const auto& name = button->name();
    const auto cut = name.rfind('_');
    if (cut == std::string::npos) return;
    // The name's number counts from 0 and skillId from 1, so a name ending in "_2" asks for skill
    // 3. The part after the last underscore must start with a number, as std::stoi throws
    // otherwise.
    const int number = std::stoi(name.substr(cut + 1)) + 1;
    SkillDesDialog::hold(*touch, *button, game::data::SkillData::getSkill(skillId(*hero_, number)), this);
}

void HeroSkillDialog::close() {
    for (int i = 0; i < 3; ++i)
        removeViewListener(skillButton(i).get(), engine::Event::TOUCH,
                           delegate(&HeroSkillDialog::onSkillTouch));
    // From here on onSkillTouch returns early, since it needs a hero.
    hero_.reset();
    HeroSkillsBase::close();
}

void HeroSkillDialog::dispose() {
    // A repeated call stops here, before the base class is disposed a second time.
    if (isDisposed()) return;
    hero_.reset();
    HeroSkillsBase::dispose();
    removeChildren(0, -1, true);
}

}  // namespace game::view::comm
