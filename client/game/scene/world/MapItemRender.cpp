#include "client/game/scene/world/MapItemRender.h"

#include <filesystem>

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/common/Res.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/MapWorldBase.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/render/Texture.h"

namespace game::scene::world {

using data::MainLineData;
using view::viewBase::LayoutKit;
using L = view::viewBase::WidgetLayout;

namespace {

// A row without points_point gets a cell in a grid five columns wide: i = 7 is column 2 of the
// second line, so x = 60 + 2 * 150 = 360 and y = 120 + 200 = 320.
std::pair<float, float> spotOf(const MainLineData& row, std::size_t i) {
    if (row.points_point)
        return {static_cast<float>(row.points_point->first), static_cast<float>(row.points_point->second)};
    return {60.f + static_cast<float>(i % 5) * 150.f, 120.f + static_cast<float>(i / 5) * 200.f};
}

}  // namespace

void MapItemRender::setData(std::shared_ptr<MainLineData> chapter) {
    if (!chapter) return;
    chapter_ = std::move(chapter);
    // The layout and the title are made on the first call only; a later call swaps the rows and
    // repaints the points already there.
    if (!layout_) {
        buildLayout();
        if (auto bg = std::dynamic_pointer_cast<engine::Sprite>(layout_->getChildByName("bg"))) bg->flatten();
        pointname_->setText(chapter_->chapterName);
    }
    repaint();
}

void MapItemRender::buildLayout() {
    const std::string className = std::string(view::viewBase::MapWorldBase::PACKAGE) + "Map_world_" +
                                  std::to_string(chapter_->chapterID) + "Base";
    const auto file =
        utils::ConverURL::conver("maps/Map_world_" + std::to_string(chapter_->chapterID) + ".txt");
    std::error_code ec;
    // The drawn layout needs both a class known under this name and its file on disk. With the
    // error_code overload a failed file query counts as "no file" instead of throwing.
    if (view::viewBase::MapWorldBase::chapterOf(className) != 0 &&
        std::filesystem::is_regular_file(file, ec)) {
        try {
            auto drawn = view::viewBase::MapWorldBase::create(className);
            pointname_ = drawn->pointname;
            layout_ = std::move(drawn);
            addChild(layout_);
            return;
        } catch (const engine::Error& e) {
            engine::log::error(std::string("chapter map: ") + e.what() +
                               "; the points stand at their rows' places");
        }
    }
    buildStandInLayout();
}

// The children get the names that point, kindOfControl and repaint search for; renaming one here
// cuts that control off from its row.
void MapItemRender::buildStandInLayout() {
    layout_ = std::make_shared<engine::Sprite>();
    layout_->setName("Map_world_" + std::to_string(chapter_->chapterID) + "Base");
    auto bg = std::make_shared<engine::Sprite>();
    bg->setName("bg");
    auto scenery =
        manager::AssetMgr::instance()->getTexture("map_world_" + std::to_string(chapter_->chapterID));
    // Without scenery a 32 by 32 solid texture is stretched to the page size, while real scenery
    // keeps its own size.
    auto image = std::make_shared<engine::Image>(
        scenery ? scenery
                : engine::Texture::solid(32, 32, chapter_->chapterID > 100 ? 0x3a3048ff : 0x4a6a3aff));
    if (!scenery) {
        image->setWidth(PAGE_W);
        image->setHeight(PAGE_H);
    }
    bg->addChild(image);
    layout_->addChild(bg);
    pointname_ = LayoutKit::text(20, 12, 400, 36, 26, 0xFFE0A0, false);
    pointname_->setName("pointname");
    layout_->addChild(pointname_);
    std::size_t i = 0;
    for (const auto& row : chapter_->chapterScope) {
        if (!row) continue;
        // i grows for each non-null row, even one that brings its own position, so the grid leaves
        // that row's cell empty.
        const auto [x, y] = spotOf(*row, i++);
        const std::string name = "point_" + std::to_string(row->id);
        if (row->boss_type == 2 || row->boss_type == 3) {
            auto p = std::make_shared<engine::Sprite>();
            p->setName(name);
            auto headBtn = L::button("ui_touxiangdi02_02", 0, 0, 96, 96);
            headBtn->setName("headBtn");
            p->addChild(headBtn);
            auto head = L::image("head", 8, 8, 80, 80);
            head->setName("head");
            p->addChild(head);
            for (int k = 0; k < 3; ++k) {
                auto star = L::image("ui_xingyunxing02_tubiao", 14.f + k * 24.f, 92, 22, 22);
                star->setName("star_" + std::to_string(k));
                p->addChild(star);
            }
            p->setPosition(x, y);
            layout_->addChild(p);
        } else {
            auto b = L::button(chapter_->chapterID > 100 ? row->points_ico : "ui_ditu_guankajiedian", x, y,
                               chapter_->chapterID > 100 ? 90 : 56, chapter_->chapterID > 100 ? 90 : 56);
            b->setName(name);
            layout_->addChild(b);
        }
    }
    addChild(layout_);
}

// Gives null before the layout is built and after dispose. The id is the row's id, not the pointID
// that is compared with progress.
engine::Ptr<engine::DisplayObject> MapItemRender::point(std::int32_t id) const {
    return layout_ ? layout_->getChildByName("point_" + std::to_string(id)) : nullptr;
}

namespace {

enum class PointKind { None, Boss, Button, Other };

// The control a row asks for, to be held against what kindOfControl finds in the layout. boss_type
// 2 and 3 ask for a portrait, 1 for a button.
PointKind kindOfRow(const MainLineData& row) {
    if (row.boss_type == 2 || row.boss_type == 3) return PointKind::Boss;
    return row.boss_type == 1 ? PointKind::Button : PointKind::Other;
}

// A portrait is known by its child button "headBtn". The later static casts in repaint and
// paintUnreachable rely on this answer, so both must change together.
PointKind kindOfControl(const engine::Ptr<engine::DisplayObject>& control) {
    if (!control) return PointKind::None;
    if (std::dynamic_pointer_cast<engine::Button>(control)) return PointKind::Button;
    if (auto p = std::dynamic_pointer_cast<engine::Sprite>(control))
        if (std::dynamic_pointer_cast<engine::Button>(p->getChildByName("headBtn"))) return PointKind::Boss;
    return PointKind::Other;
}

const char* kindName(PointKind k, bool dungeon) {
    switch (k) {
        case PointKind::Boss:
            return "a boss portrait";
        case PointKind::Button:
            return dungeon ? "a dungeon button" : "a plain point";
        default:
            return "no stage button";
    }
}

}  // namespace

// The key is the point's name and is shared by both callers, so a point gets at most one warning,
// the first, however often repaint runs. The layout must exist, since its name goes into the text.
void MapItemRender::report(const std::string& key, const std::string& message) {
    if (!reported_.insert(key).second) return;
    engine::log::warn("chapter map " + layout_->name() + ": " + message);
}

// Looks from the layout towards the rows, while repaint looks from the rows towards the layout;
// together they find mismatches on either side.
void MapItemRender::checkLayoutPoints() {
    std::set<std::string> rows;
    for (const auto& row : chapter_->chapterScope)
        if (row) rows.insert("point_" + std::to_string(row->id));
    for (int i = 0; i < layout_->numChildren(); ++i) {
        const auto control = layout_->getChildAt(i);
        const std::string name = control->name();
        // rfind with position 0 is a prefix test, so "bg", "pointname" and other children are
        // passed over.
        if (name.rfind("point_", 0) != 0 || rows.count(name)) continue;
        report(name, name + " has no stage row in chapter " + std::to_string(chapter_->chapterID) + " (" +
                         chapter_->chapterName + "); a tap on it opens nothing");
        paintUnreachable(control);
    }
}

void MapItemRender::paintUnreachable(const engine::Ptr<engine::DisplayObject>& control) {
    const auto kind = kindOfControl(control);
    if (kind == PointKind::Button) {
        auto b = std::static_pointer_cast<engine::Button>(control);
        if (chapter_->chapterID > 100)
            b->setFilter(engine::ColorMatrix::greyscale());
        else
            b->setUpState(LayoutKit::texture("ui_ditu_guankajiedian02"));
    } else if (kind == PointKind::Boss) {
        auto p = std::static_pointer_cast<engine::Sprite>(control);
        std::string frame = "ui_touxiangdi02_02";
        // In a drawn layout the point's own frame name replaces the default, unless it is empty.
        // The suffix "_2" then picks the locked look, as it does for locked bosses in repaint.
        if (auto drawn = std::dynamic_pointer_cast<view::viewBase::MapWorldBase>(layout_))
            for (const auto& point : drawn->points())
                if (point.control == control && !point.frame.empty()) frame = point.frame;
        std::static_pointer_cast<engine::Button>(p->getChildByName("headBtn"))
            ->setUpState(LayoutKit::texture(frame + "_2"));
        for (int k = 0; k < 3; ++k)
            if (auto star = p->getChildByName("star_" + std::to_string(k))) star->setVisible(false);
    }
}

void MapItemRender::repaint() {
    if (!chapter_ || !layout_) return;
    // The marker is taken off before the points are painted, so a point that is no longer current
    // loses it; placeMarker then hangs it on the current one.
    if (marker_) marker_->removeFromParent();
    checkLayoutPoints();
    const auto progress = managers::GameMgr::instance()->tollgateID;
    const bool dungeon = chapter_->chapterID > 100;
    // The listeners hold a weak pointer. A shared one would make a ring of page, layout, button
    // and listener that keeps the page alive.
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    auto wire = [&](const engine::Ptr<engine::Button>& b) {
        // repaint runs many times over the same buttons. Without wired_ each run would add another
        // listener, and one tap would dispatch the stage several times.
        if (!b || wired_.count(b.get())) return;
        wired_.insert(b.get());
        b->addEventListener(engine::Event::TRIGGERED, [self](engine::Event& e) {
            auto page = std::dynamic_pointer_cast<MapItemRender>(self.lock());
            auto* target = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
            if (!page || !target) return;
            // A portrait is tapped through its inner "headBtn", so the point's name is read from
            // the parent; a plain button carries the name itself.
            page->tapPoint(target->name() == "headBtn" && target->parent() ? target->parent()->name()
                                                                           : target->name());
        });
    };
    for (const auto& row : chapter_->chapterScope) {
        if (!row) continue;
        const auto want = kindOfRow(*row);
        // A row whose boss_type is not 1, 2 or 3 gets no look, listener, marker or warning here.
        if (want == PointKind::Other) continue;
        const std::string name = "point_" + std::to_string(row->id);
        auto control = point(row->id);
        const auto drawn = kindOfControl(control);
        const std::string stage = "stage " + std::to_string(row->id) + " (" + row->pointName +
                                  ", boss_type " + std::to_string(row->boss_type) + ")";
        if (drawn == PointKind::None) {
            report(name, stage + " has no " + name + " in the layout; the stage cannot be reached here");
            continue;
        }
        // The point keeps working as the layout draws it, so the stage stays playable.
        if (drawn != want)
            report(name, stage + " wants " + kindName(want, dungeon) + " but " + name + " is " +
                             kindName(drawn, dungeon) + " in the layout");
        // The stage whose pointID equals progress is open. With progress 12, stage 11 is passed,
        // 12 is current and 13 is locked.
        const bool locked = row->pointID > progress;
        if (drawn == PointKind::Boss) {
            auto p = std::static_pointer_cast<engine::Sprite>(control);
            auto headBtn = std::static_pointer_cast<engine::Button>(p->getChildByName("headBtn"));
            // The frame name is built in two steps: a locked boss of level 2 gives
            // "ui_touxiangdi02_03" and then "ui_touxiangdi02_03_2".
            std::string frame = row->boss_level > 1 ? "ui_touxiangdi02_03" : "ui_touxiangdi02_02";
            if (locked) frame += "_2";
            headBtn->setUpState(LayoutKit::texture(frame));
            if (auto head = std::dynamic_pointer_cast<engine::Image>(p->getChildByName("head"))) {
                // The portrait moves into the button's contents, at index 0 so that it lies
                // beneath what is already there. A drawn layout keeps its own portrait position.
                head->removeFromParent();
                if (!std::dynamic_pointer_cast<view::viewBase::MapWorldBase>(layout_))
                    head->setPosition(8, 8);
                headBtn->contents()->addChildAt(head, 0);
                if (auto m = data::MonsterData::monster.getValue(row->boss_id))
                    if (auto t = common::Res::instance()->getHeroIconTexture(m->show)) head->setTexture(t);
            }
            wire(headBtn);
            const auto tollgate = row->tollgateData();
            // nightmare_star is read as bits, one per star: 5 is binary 101, so star_0 and star_2
            // are lit and star_1 is not. Without tollgate data no star is lit.
            const int stars = tollgate ? tollgate->nightmare_star : 0;
            for (int k = 0; k < 3; ++k)
                if (auto star = std::dynamic_pointer_cast<engine::Image>(
                        p->getChildByName("star_" + std::to_string(k)))) {
                    star->setVisible(!locked);
                    star->setTexture(LayoutKit::texture((stars >> k) & 1 ? "ui_xingyunxing01_tubiao"
                                                                         : "ui_xingyunxing02_tubiao"));
                }
        } else if (drawn == PointKind::Button) {
            auto b = std::static_pointer_cast<engine::Button>(control);
            if (dungeon) {
                b->setUpState(LayoutKit::texture(row->points_ico));
                // The icon is the same whether locked or open, so grey alone shows the lock;
                // nullopt takes the grey away once progress reaches the stage.
                b->setFilter(locked ? std::optional<engine::ColorMatrix>(engine::ColorMatrix::greyscale())
                                    : std::nullopt);
            } else {
                b->setUpState(
                    LayoutKit::texture(locked ? "ui_ditu_guankajiedian02" : "ui_ditu_guankajiedian"));
            }
            wire(b);
        }
        if (row->pointID == progress) placeMarker(control);
    }
}

void MapItemRender::placeMarker(const engine::Ptr<engine::DisplayObject>& control) {
    // The marker is made once and then moved from point to point. If no clip can be made, a still
    // image takes its place.
    if (!marker_) {
        if (auto clip = spriter::AnimationCreator::instance()->createPlaying(
                "effect_034", manager::AssetMgr::instance(), "effect_034")) {
            marker_ = clip;
        } else {
            marker_ = std::make_shared<engine::Image>(LayoutKit::texture("effect_034", 0xffe040ff));
        }
        marker_->setName("effect_034");
        // The marker lies over the point, so it must not take the taps meant for the button below
        // it.
        marker_->setTouchable(false);
    }
    auto holder = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(control);
    if (!holder || marker_->parent() == holder.get()) return;
    // The offset of 12 is taken from the control's middle: a control 56 wide gives x = 28 - 12 =
    // 16.
    marker_->setX(control->width() * 0.5f - 12);
    // For a point near the top edge the marker is turned upside down and set by the lower edge: a
    // control 56 high gives y = 41.
    if (control->y() < 100) {
        marker_->setScaleY(-1);
        marker_->setY(control->height() - 15);
    } else {
        marker_->setScaleY(1);
        marker_->setY(0);
    }
    holder->addChild(marker_);
    layout_->addChild(control);
}

void MapItemRender::tapPoint(const std::string& pointName) {
    if (!chapter_ || pointName.rfind("point_", 0) != 0) return;
    // Skips the six characters of "point_", so "point_12" gives 12. The number is looked up among
    // the chapter's rows, and an id without a row ends the tap quietly.
    const int id = std::atoi(pointName.c_str() + 6);
    std::shared_ptr<MainLineData> row;
    for (const auto& r : chapter_->chapterScope)
        if (r && r->id == id) row = r;
    if (!row) return;
    const auto progress = managers::GameMgr::instance()->tollgateID;
    // Locked points keep their listener, so this check is what stops them from opening; the player
    // sees a tip instead.
    if (row->pointID > progress) {
        com::utils::RollTips::add(com::langue::Langue::getLangue("onOpen") + row->pointName);
        return;
    }
    // An ordinary stage that is already passed is not opened again. The current stage, bosses and
    // rows for which isFb holds go on to the dispatch.
    if (!row->isFb() && row->boss_type == 1 && progress > row->pointID) {
        com::utils::RollTips::addLangue("onPass");
        return;
    }
    com::view::ViewDispatcher::dispatch("8_1", row);
}

void MapItemRender::dispose() {
    // The marker goes first because it hangs inside one of the layout's points. With layout_
    // reset, a late repaint returns at once and point gives null.
    if (marker_) marker_->removeFromParent(true);
    marker_.reset();
    if (layout_) layout_->removeFromParent(true);
    layout_.reset();
    Sprite::dispose();
}

}  // namespace game::scene::world
