#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ArtFixture.h"
#include "app/DisplayPath.h"
#include "app/RegisteredViews.h"
#include "client/com/components/CustomButton.h"
#include "client/com/components/Scale9Button.h"
#include "client/com/components/TabButton.h"
#include "client/com/dialog/Dialog.h"
#include "client/game/data/Goods.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/comm/ObtainHeroAnimation.h"
#include "client/game/view/gameover/WinGoodsIcoRender.h"
#include "client/game/view/pack/PackDlg.h"
#include "engine/core/Error.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/SizedImage.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace art_test {
namespace {

using com::dialog::DialogMgr;

// Dialogs the bar check leaves out: those of the battle scene, where the town's currency bar is not
// shown, and the sweep results, whose 618-high frame leaves no room above the bar on a 640-high stage.
const std::set<std::string> kNotUnderTheBar{"EmBattleDlg", "WinView", "LostView", "SweepDia"};

// Half a pixel of rounding on every side, and a pixel more for the glyphs' side bearings.
constexpr float kSlack = 1.5f;

engine::Rectangle globalRect(const engine::DisplayObject& o, const engine::Rectangle& local) {
    const auto a = o.localToGlobal({local.x, local.y});
    const auto b = o.localToGlobal({local.x + local.width, local.y + local.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool inside(const engine::Rectangle& inner, const engine::Rectangle& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The overlap of two rectangles, empty when they only touch.
engine::Rectangle overlap(const engine::Rectangle& a, const engine::Rectangle& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float r = std::min(a.x + a.width, b.x + b.width), d = std::min(a.y + a.height, b.y + b.height);
    return r > x && d > y ? engine::Rectangle{x, y, r - x, d - y} : engine::Rectangle{};
}

bool isControl(const engine::DisplayObject& o) {
    return dynamic_cast<const com::components::Scale9Button*>(&o) ||
           dynamic_cast<const com::components::TabButton*>(&o) ||
           dynamic_cast<const com::components::CustomButton*>(&o) || dynamic_cast<const engine::Button*>(&o);
}

bool isPicture(const engine::DisplayObject& o) {
    return dynamic_cast<const engine::Image*>(&o) || dynamic_cast<const engine::SizedImage*>(&o);
}

bool isAncestor(const engine::DisplayObject& a, const engine::DisplayObject& o) {
    for (const engine::DisplayObject* p = o.parent(); p; p = p->parent())
        if (p == &a) return true;
    return false;
}

struct Drawn {
    const engine::DisplayObject* object;
    engine::Rectangle bounds;  // of the text itself for a text field
    std::size_t order;         // in drawing order
    engine::Rectangle shown;   // what the clipping lets through
};

// What the view draws, in drawing order: the texts shown (their glyphs' place on the stage), and the
// controls and pictures that could lie over them.
struct Drawing {
    std::vector<Drawn> texts, covers;

    // `clip`: what the clipping sprites above let through, on the stage.
    void walk(const engine::DisplayObject& o, engine::Rectangle clip) {
        if (!o.hasVisibleArea()) return;
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&o); sprite && sprite->clipRect())
            clip = overlap(clip, globalRect(o, *sprite->clipRect()));
        if (clip.width <= 0 || clip.height <= 0) return;
        const std::size_t order = texts.size() + covers.size();
        if (const auto* field = dynamic_cast<const engine::TextField*>(&o)) {
            const auto& t = field->text();
            const auto shown = overlap(globalRect(o, field->textBounds()), clip);
            if (t.find_first_not_of(" \n") != std::string::npos && shown.width > 0)
                texts.push_back({&o, globalRect(o, field->textBounds()), order, shown});
            return;
        }
        if ((isControl(o) || isPicture(o)) && !decoration(o)) {
            const auto shown = overlap(o.getBounds(nullptr), clip);
            if (shown.width > 0) covers.push_back({&o, shown, order, shown});
        }
        if (const auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
            for (const auto& child : c->children()) walk(*child, clip);
    }

    // Pictures that sit over a control's text by design: the selection ring round a chosen cell and the
    // looping effect clips (see-through where the text is), the "new" mark of a function just opened,
    // which its screens place on the top right corner of the control that leads there, the lock laid
    // over a level button that cannot be used yet, and the chapter map's hollow frame.
    static bool decoration(const engine::DisplayObject& o) {
        if (o.name() == "sel_ring" || o.name() == "hoseDisparkIcon") return true;
        // The map's frame, hollow over the pages it borders.
        if (o.name() == "maskMap") return true;
        // The lock over a magic-orb draw level not yet reached.
        if (o.name() == "mask" && o.parent() && o.parent()->name().starts_with("sarah_")) return true;
        for (const engine::DisplayObject* p = &o; p; p = p->parent())
            if (p->name().starts_with("effect_")) return true;
        return false;
    }
};

// The portraits whose demo art writes initials on their lower band: a count or a level laid on one of them
// prints over those letters ("x 1CO").
const std::set<std::string>& initialledPortraits() {
    static const std::set<std::string> names = [] {
        namespace fs = std::filesystem;
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "content/demo/art")) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            const auto doc = nlohmann::json::parse(in);
            if (!doc.is_object() || doc.value("family", "") != "portrait" || !doc.contains("textures"))
                continue;
            const bool byDefault = doc.contains("defaults") && doc["defaults"].contains("text");
            for (const auto& t : doc["textures"])
                if (t.contains("name") && (byDefault || t.contains("text")))
                    out.insert(t["name"].get<std::string>());
        }
        return out;
    }();
    return names;
}

bool plated(const Drawing& d, const Drawn& text, const Drawn& control) {
    for (const Drawn& p : d.covers) {
        if (p.order <= control.order || p.order >= text.order || isAncestor(*control.object, *p.object))
            continue;
        const auto o = overlap(text.shown, p.shown);
        if (o.width * o.height > 0.5f * text.shown.width * text.shown.height) return true;
    }
    return false;
}

std::string quoted(const engine::DisplayObject& o) {
    const auto t = app::DisplayPath::shownText(o);
    return app::DisplayPath::describe(o) + " \"" + (t ? *t : "") + "\"";
}

std::string size(const engine::Rectangle& r) {
    return std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

// The layout faults of one view: a text cut by its box or running out of its control, a text over
// another text, a text under a control or picture drawn after it, and a dialog's title under the
// currency bar.
std::vector<std::string> layoutFaults(const engine::DisplayObject& view, const engine::Rectangle& bar) {
    Drawing d;
    d.walk(view, {-1e6f, -1e6f, 2e6f, 2e6f});
    std::vector<std::string> out;
    for (const Drawn& t : d.texts) {
        const auto* field = static_cast<const engine::TextField*>(t.object);
        const auto box = globalRect(*field, {0, 0, field->boxWidth(), field->boxHeight()});
        if (!inside(t.bounds, box))
            out.push_back(quoted(*field) + " is cut: its text is " + size(t.bounds) + " in a box of " +
                          size(box));
        for (const engine::DisplayObject* p = field->parent(); p; p = p->parent())
            if (isControl(*p)) {
                if (!inside(t.bounds, p->getBounds(nullptr)))
                    out.push_back(quoted(*field) + " runs out of " + app::DisplayPath::describe(*p));
                break;
            }
    }
    for (std::size_t i = 0; i < d.texts.size(); ++i)
        for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
            const auto o = overlap(d.texts[i].shown, d.texts[j].shown);
            // Two fields set side by side ("+" and "12") touch by their side bearings.
            if (o.width > 2 * kSlack && o.height > 2 * kSlack)
                out.push_back(quoted(*d.texts[j].object) + " is printed over " + quoted(*d.texts[i].object) +
                              " (" + size(o) + ")");
        }
    for (const Drawn& t : d.texts)
        for (const Drawn& c : d.covers) {
            if (isAncestor(*c.object, *t.object)) continue;
            const auto o = overlap(t.shown, c.shown);
            const float area = t.shown.width * t.shown.height;
            if (c.order > t.order && o.width * o.height > 0.25f * area)
                out.push_back(quoted(*t.object) + " is under " + app::DisplayPath::describe(*c.object));
            // A text laid mostly over a control drawn before it is that control's caption, unless it has a
            // plate of its own drawn between them (a badge on the control's corner).
            else if (c.order < t.order && isControl(*c.object) && o.width * o.height > 0.5f * area &&
                     !inside(t.bounds, c.bounds) && !plated(d, t, c))
                out.push_back(quoted(*t.object) + " runs out of " + app::DisplayPath::describe(*c.object));
            // A text laid on a portrait drawn before it hides the portrait's initials, which the painter
            // centres on the lower band of the picture.
            const auto* image = dynamic_cast<const engine::Image*>(c.object);
            if (c.order < t.order && image && image->texture() &&
                initialledPortraits().contains(image->texture()->name())) {
                const auto p = image->getBounds(nullptr);
                const auto letters = overlap(t.shown, {p.x + 0.2f * p.width, p.y + 0.74f * p.height,
                                                       0.6f * p.width, 0.24f * p.height});
                if (letters.width > 2 * kSlack && letters.height > 2 * kSlack)
                    out.push_back(quoted(*t.object) + " is printed over the initials of " +
                                  app::DisplayPath::describe(*image) + " (" + image->texture()->name() + ")");
            }
        }
    // A title picture is not hidden under a control drawn after it.
    for (const Drawn& title : d.covers) {
        const auto* image = dynamic_cast<const engine::Image*>(title.object);
        if (!image || !image->texture() || image->texture()->name().find("taitou_wenzi") == std::string::npos)
            continue;
        for (const Drawn& c : d.covers)
            if (c.order > title.order && isControl(*c.object)) {
                const auto o = overlap(title.shown, c.shown);
                if (o.width * o.height > 0.25f * title.shown.width * title.shown.height)
                    out.push_back("the title " + app::DisplayPath::describe(*image) + " (" +
                                  image->texture()->name() + ") is under " +
                                  app::DisplayPath::describe(*c.object));
            }
    }
    if (dynamic_cast<const com::dialog::Dialog*>(&view) && !kNotUnderTheBar.contains(view.name()) &&
        bar.width > 0) {
        for (const Drawn& t : d.texts)
            if (const auto o = overlap(t.shown, bar); o.width > kSlack && o.height > kSlack)
                out.push_back(quoted(*t.object) + " is under the currency bar");
        for (const Drawn& c : d.covers) {
            const auto* image = dynamic_cast<const engine::Image*>(c.object);
            if (!image || !image->texture() || image->texture()->name().find("taitou") == std::string::npos)
                continue;
            if (const auto o = overlap(c.bounds, bar); o.width > kSlack && o.height > kSlack)
                out.push_back("the title " + app::DisplayPath::describe(*image) + " (" +
                              image->texture()->name() + ") is under the currency bar");
        }
    }
    return out;
}

// Every registered view lays its texts out inside their controls and clear of each other, and no dialog
// puts its title under the town's currency bar.
TEST_F(Art, EveryRegisteredViewKeepsItsTextsInsideTheirControlsAndInSight) {
    app::RegisteredViews views;
    // The town's bar: four counters 188 apart, centred at the top of the screen.
    const auto barView = views.open("CurrencyBar");
    ASSERT_TRUE(barView);
    advance(0.2);
    const auto counters = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(barView);
    ASSERT_TRUE(counters && counters->numChildren() > 0);
    const auto counter = counters->getChildAt(0)->getBounds(nullptr);
    const float barWidth = 3 * 188 + counter.width;
    const engine::Rectangle bar{std::floor((app().stage().stageWidth() - barWidth) / 2), 5, barWidth,
                                counter.height};
    barView->removeFromParent(true);
    std::string found, hidden;
    for (const std::string& name : views.names()) {
        DialogMgr::instance()->closeAllDialog();
        advance(0.1);
        engine::Ptr<engine::DisplayObject> view;
        try {
            view = views.open(name);
        } catch (const engine::Error& e) {
            ADD_FAILURE() << name << ": " << e.what();
            continue;
        }
        advance(0.6);
        // Without a server a view's first request brings the reconnect message over it, which hides it:
        // the message goes, and the view shows again.
        if (!view->hasVisibleArea() && dynamic_cast<const com::dialog::Dialog*>(view.get())) {
            const auto open = DialogMgr::instance()->openList();
            for (const auto& d : open)
                if (d != view) DialogMgr::instance()->deleteDlg(d.get());
            advance(0.2);
        }
        if (!view->hasVisibleArea()) hidden += " " + name;
        for (const auto& f : layoutFaults(*view, bar)) found += "\n  " + name + ": " + f;
        if (views.kind(name) == "component" && view->parent() == DialogMgr::instance()->layer().get())
            view->removeFromParent(true);
    }
    EXPECT_EQ(found, "") << "layout faults, by view";
    EXPECT_EQ(hidden, "") << "views hidden once open, so not checked";
}

// The states the registered views do not reach: a bag cell of one hero soul (its count on the hero's
// portrait), the reveal of a forged hero (its level on the portrait) and a win dialog's loot cell of an
// item with a long name.
TEST_F(Art, CountsLevelsAndLootNamesKeepClearOfTheirPictures) {
    auto gm = game::managers::GameMgr::instance();
    gm->bagmat = std::max(gm->bagmat, 14);
    auto soul = std::make_shared<game::data::WidgetData>(game::data::Goods::goods.getValue(30003).get());
    soul->id = 99001;
    soul->pile = 1;
    game::data::WidgetData::hash.put(soul->id, soul);
    std::string found;
    auto check = [&](const std::string& state, const engine::DisplayObject& view) {
        for (const auto& f : layoutFaults(view, {})) found += "\n  " + state + ": " + f;
    };

    const auto bag = DialogMgr::instance()->open<game::view::pack::PackDlg>(2);
    advance(0.6);
    check("the bag's materials", *bag);
    DialogMgr::instance()->closeAllDialog();
    advance(0.1);
    game::data::WidgetData::hash.remove(soul->id);

    const auto reveal = game::view::comm::ObtainHeroAnimation::add(30003);
    ASSERT_TRUE(reveal);
    advance(1.2);
    check("the forged hero", *reveal);
    DialogMgr::instance()->closeAllDialog();
    advance(0.1);

    auto loot = std::make_shared<game::view::gameover::WinGoodsIcoRender>();
    loot->setData(game::data::Goods::goods.getValue(100122));
    DialogMgr::instance()->layer()->addChild(loot);
    advance(0.1);
    check("the win dialog's loot", *loot);
    loot->removeFromParent(true);

    EXPECT_EQ(found, "") << "layout faults, by state";
}

}  // namespace
}  // namespace art_test
