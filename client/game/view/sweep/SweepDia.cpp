#include "client/game/view/sweep/SweepDia.h"

#include <map>
#include <string>

#include "client/com/components/Scale9Button.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/net/data/s/SSweep.h"
#include "client/game/view/sweep/SweepCarryOutView.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace game::view::sweep {

using viewBase::LayoutKit;

SweepDia::SweepDia() : Dialog(true) {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(LayoutKit::scale9("ui_zhezhaoyinyingdi", 30, 56, WIDTH - 60, 440));
    addChild(LayoutKit::image("ui_zhuangshihuawen01_jiemian", 10, 10));
    addChild(LayoutKit::image("ui_zhuangshihuawen02_jiemian", WIDTH - 60, 10));
    addChild(LayoutKit::scale9("ui_mingzidi01", (WIDTH - 260) / 2, -14, 260, 56));
    addChild(LayoutKit::image("ui_saodang_xiaotaitou_wenzi", (WIDTH - 240) / 2, -12));
    addChild(LayoutKit::scale9("ui_zhuangshixianquan02_jiemian", 40, 504, WIDTH - 80, 4));
    list_CarryOut = std::make_shared<engine::Sprite>();
    list_CarryOut->setPosition((WIDTH - 516) / 2, 66);
    list_CarryOut->setClipRect(engine::Rectangle{0, 0, 516, 422});
    runs_ = std::make_shared<engine::Sprite>();
    list_CarryOut->addChild(runs_);
    addChild(list_CarryOut);
    registerField("list_CarryOut", list_CarryOut);
    ok_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", (WIDTH - 186) / 2, 526, 186, 70, 28);
    addChild(ok_Scale9Button);
    registerField("ok_Scale9Button", ok_Scale9Button);
}

void SweepDia::init() {
    setName("SweepDia");
    clickBackroundClose(0.1f);
    ok_Scale9Button->setText(getLangue("Carry_on_Go_sweep"));
}

void SweepDia::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(ok_Scale9Button, engine::Event::TRIGGERED, delegate(&SweepDia::onOk));
}

void SweepDia::show() {
    setToCenter(0, 0);
    gold = 0;
    toReveal_.clear();
    for (const auto& r : shown_) r->removeFromParent(true);
    shown_.clear();
    runs_->setY(0);
    counter_ = 0;
    if (const auto* param = std::any_cast<std::map<std::string, std::any>>(&_parameter)) {
        if (auto it = param->find("data"); it != param->end())
            if (const auto* row = std::any_cast<std::shared_ptr<data::MainLineData>>(&it->second);
                row && *row)
                if (auto stage = (*row)->tollgateData()) gold = stage->gold;
        if (auto it = param->find("sweep"); it != param->end())
            if (const auto* base = std::any_cast<std::shared_ptr<com::net::DataBase>>(&it->second))
                if (auto m = std::dynamic_pointer_cast<net::data::s::SSweep>(*base))
                    toReveal_.assign(m->sweepResult.begin(), m->sweepResult.end());
    }
    revealNext();
}

void SweepDia::revealNext() {
    ++counter_;
    if (toReveal_.empty()) {
        pending_.reset();
        return;
    }
    pending_ = delayCall(
        [this] {
            auto run = toReveal_.front();
            toReveal_.pop_front();
            auto view = std::make_shared<SweepCarryOutView>();
            if (run) view->setRun(*run, gold);
            view->setY(static_cast<float>(shown_.size()) * RUN_STEP);
            runs_->addChild(view);
            shown_.push_back(view);
            // The page of the counter, stopped at the end of the list: the newest run shows.
            const int last = static_cast<int>(shown_.size()) - 1;
            runs_->setY(-static_cast<float>(std::min(counter_, last)) * RUN_STEP);
            revealNext();
        },
        REVEAL);
}

void SweepDia::hide() {
    if (pending_) pending_->cancel();
    pending_.reset();
    toReveal_.clear();
}

void SweepDia::onOk(engine::Event&) {
    close();
}

void SweepDia::dispose() {
    hide();
    Dialog::dispose();
}

}  // namespace game::view::sweep
