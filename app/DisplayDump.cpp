/*
 * Writes a display tree as text, one line per object, indented by depth. tree() walks the objects
 * from parent to child and has line() describe each one; line() leaves out values that are at
 * their default and, on request, adds place(), which gives boxes in stage coordinates. write()
 * saves such a tree, places included, to a file. Numbers go through number(), so equal values read
 * the same in every dump.
 */
#include "app/DisplayDump.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/DisplayPath.h"
#include "client/com/components/CustomButton.h"
#include "client/com/components/ISelectable.h"
#include "client/com/components/Scale9Button.h"
#include "engine/core/Error.h"
#include "engine/display/Button.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/SizedImage.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace app {
namespace {

// A button is shown by its up state, whatever state it is in now. Objects of other kinds, or
// without a texture, give an empty string, and line() then leaves the entry out.
std::string textureOf(const engine::DisplayObject& o) {
    const engine::Texture* t = nullptr;
    if (const auto* image = dynamic_cast<const engine::Image*>(&o))
        t = image->texture().get();
    else if (const auto* sized = dynamic_cast<const engine::SizedImage*>(&o))
        t = sized->texture().get();
    else if (const auto* button = dynamic_cast<const engine::Button*>(&o))
        t = button->upState().get();
    return t ? t->name() : std::string();
}

// Line breaks in a text would split an object's entry over several lines and spoil the one-line
// rule. Quotes and backslashes are marked so that the end of the quoted text can be found: a"b
// becomes a\"b.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

// A rectangle of the object's own space in stage (global) coordinates.
engine::Rectangle global(const engine::DisplayObject& o, const engine::Rectangle& r) {
    const engine::Matrix m = o.getTransformationMatrix(nullptr);
    // All four corners are needed because the object may be turned: under a quarter turn a 10x20
    // rectangle comes out as 20x10, and two corners of a slanted one would give too small a box.
    const engine::Point p[4] = {m.transform(r.x, r.y), m.transform(r.right(), r.y),
                                m.transform(r.x, r.bottom()), m.transform(r.right(), r.bottom())};
    float l = p[0].x, t = p[0].y, rt = p[0].x, b = p[0].y;
    for (const auto& q : p) {
        l = std::fmin(l, q.x);
        rt = std::fmax(rt, q.x);
        t = std::fmin(t, q.y);
        b = std::fmax(b, q.y);
    }
    return {l, t, rt - l, b - t};
}

// What the glyphs draw, without the blank above and below them that a line's height holds.
engine::Rectangle glyphs(const engine::TextField& field) {
    const auto& layout = field.layout();
    // Tells whether a line with ink has been met. The first such line sets the box outright;
    // joining it with the starting zeros would stretch the box to the field's origin.
    bool any = false;
    float l = 0, t = 0, r = 0, b = 0;
    for (const auto& line : layout.lines) {
        // A line without ink has no width to show and must not widen the box. If all lines are
        // like that, the field's own text bounds are returned.
        if (line.inkRight <= line.inkLeft) continue;
        l = any ? std::fmin(l, line.inkLeft) : line.inkLeft;
        r = any ? std::fmax(r, line.inkRight) : line.inkRight;
        t = any ? std::fmin(t, line.inkTop) : line.inkTop;
        b = any ? std::fmax(b, line.inkBottom) : line.inkBottom;
        any = true;
    }
    return any ? engine::Rectangle{l, t, r - l, b - t} : field.textBounds();
}

std::string rect(const engine::Rectangle& r) {
    return DisplayDump::number(r.x) + "," + DisplayDump::number(r.y) + "," + DisplayDump::number(r.width) +
           "," + DisplayDump::number(r.height);
}

void walk(const engine::DisplayObject& o, int depth, bool places, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += DisplayDump::line(o, places);
    out += '\n';
    // Hidden children are walked as well; line() marks them instead of dropping them.
    if (const auto* container = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
        for (const auto& child : container->children()) walk(*child, depth + 1, places, out);
}

}  // namespace

std::string DisplayDump::number(double v) {
    // These have no decimal point, so they must not reach the trimming below.
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    // Zeros are taken off the end before the point: "100.00" becomes "100." and then "100". The
    // point stops the loop, which keeps the zeros of the whole part.
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A tiny negative value such as -0.001 is printed as "-0.00" and trimmed to "-0"; it is
    // written as plain 0 so that a sign without meaning makes no difference between two dumps.
    return s == "-0" ? "0" : s;
}

std::string DisplayDump::line(const engine::DisplayObject& o, bool places) {
    float w = 0, h = 0;
    // The stage reports its own size, while for other objects the size is the box they take up in
    // their parent's space, scale and rotation included.
    if (const auto* stage = dynamic_cast<const engine::Stage*>(&o)) {
        w = stage->stageWidth();
        h = stage->stageHeight();
    } else {
        const auto b = o.getBounds(o.parent());
        w = b.width;
        h = b.height;
    }
    std::string s = (o.name().empty() ? std::string("-") : o.name()) + " " + DisplayPath::className(o) +
                    " x=" + number(o.x()) + " y=" + number(o.y()) + " w=" + number(w) + " h=" + number(h);
    if (o.scaleX() != 1 || o.scaleY() != 1) s += " sx=" + number(o.scaleX()) + " sy=" + number(o.scaleY());
    // Compares the rounded text, not the value: an alpha of 0.999 reads as "1" and is left out, so
    // it shows no entry that would say alpha=1.
    if (const std::string a = number(o.alpha()); a != "1") s += " alpha=" + a;
    if (const std::string t = textureOf(o); !t.empty()) s += " texture=" + t;
    if (const auto text = DisplayPath::shownText(o)) s += " text=\"" + escaped(*text) + "\"";
    // Where the glyphs fall, in the field's own coordinates.
    if (const auto* field = dynamic_cast<const engine::TextField*>(&o); field && !field->text().empty()) {
        const auto ink = field->textBounds();
        s += " ink=" + number(ink.x) + "," + number(ink.y) + "," + number(ink.width) + "," +
             number(ink.height);
    }
    if (places) s += place(o);
    if (const auto* tab = dynamic_cast<const com::components::ISelectable*>(&o); tab && tab->selected())
        s += " selected";
    if (!o.visible()) s += " hidden";
    return s;
}

std::string DisplayDump::place(const engine::DisplayObject& o) {
    // The stage is the space these boxes are measured in, so it gets no box of its own.
    if (dynamic_cast<const engine::Stage*>(&o)) return {};
    std::string s = " box=" + rect(o.getBounds(nullptr));
    // The clip rectangle is stored in the sprite's own space and has to be carried over to the
    // stage's, so that it can be compared with the boxes of other objects.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&o); sprite && sprite->clipRect())
        s += " clip=" + rect(global(o, *sprite->clipRect()));
    if (const auto* field = dynamic_cast<const engine::TextField*>(&o); field && !field->text().empty())
        s += " inkbox=" + rect(global(o, glyphs(*field)));
    // Tested first, so that a text input is marked as input and never also as control.
    if (dynamic_cast<const engine::TextInput*>(&o))
        s += " input";
    else if (dynamic_cast<const engine::Button*>(&o) ||
             dynamic_cast<const com::components::CustomButton*>(&o) ||
             dynamic_cast<const com::components::Scale9Button*>(&o) ||
             dynamic_cast<const com::components::ISelectable*>(&o))
        s += " control";
    return s;
}

std::string DisplayDump::tree(const engine::DisplayObject& root, bool places) {
    std::string out;
    walk(root, 0, places, out);
    return out;
}

void DisplayDump::write(const engine::DisplayObject& root, const std::string& path) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw engine::Error("dump: cannot write '" + path + "'");
    // Asks for the places too, so a saved dump holds more than a plain line() call with places
    // off.
    f << tree(root, true);
    if (!f) throw engine::Error("dump: writing '" + path + "' failed");
}

}  // namespace app
