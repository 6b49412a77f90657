#pragma once

#include <algorithm>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The layout check over a display-tree dump written with places (app::DisplayDump::tree(root, true), or a
// script's `dump`): every shown control and text inside the stage, every text's ink inside its field (and
// its button) and clear of other shown texts, nothing of a dialog under the town's money bar.
namespace layoutcheck {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    Box cut(const Box& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return r > l && b > t ? Box{l, t, r - l, b - t} : Box{l, t, 0, 0};
    }
    // Reaches past `o` by more than `slack` on any side.
    bool leaves(const Box& o, double slack) const {
        return x < o.x - slack || y < o.y - slack || right() > o.right() + slack ||
               bottom() > o.bottom() + slack;
    }
    std::string str() const {
        std::ostringstream s;
        s << x << "," << y << " " << w << "x" << h;
        return s.str();
    }
};

struct Node {
    std::size_t indent = 0;
    std::string name, cls, text, path;
    Box box;
    double w = 0, h = 0;  // as the dump line gives them (a stage's size)
    std::optional<Box> clip, ink;
    bool control = false, input = false, visible = true, shown = true, leaf = true;
    int parent = -1;
    int top = -1;                // the dialog, scene or layer the node belongs to
    std::optional<Box> clipped;  // what the clips of the node and its ancestors let show
    Box seen;                    // the part of the box they let show
};

constexpr double kStageW = 960, kStageH = 640;
constexpr double kRim = 3;  // the frame of a button's art, left and right

inline std::optional<Box> boxAfter(const std::string& line, const char* key) {
    const auto at = line.rfind(key);
    if (at == std::string::npos) return std::nullopt;
    Box b;
    if (std::sscanf(line.c_str() + at + std::char_traits<char>::length(key), "%lf,%lf,%lf,%lf", &b.x, &b.y,
                    &b.w, &b.h) != 4)
        return std::nullopt;
    return b;
}

inline std::vector<Node> parse(const std::string& dump) {
    static const std::regex head("^( *)(\\S+) (\\S+) x=\\S+ y=\\S+ w=(\\S+) h=(\\S+)");
    std::vector<Node> nodes;
    std::vector<int> stack;
    std::istringstream in(dump);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (!std::regex_search(l, m, head)) continue;
        Node n;
        n.indent = static_cast<std::size_t>(m[1].length());
        n.name = m[2];
        n.cls = m[3];
        n.w = std::stod(m[4]);
        n.h = std::stod(m[5]);
        // The places come last, after the text, so they are read from the end of the line.
        const auto places = l.rfind(" box=");
        const std::string tail = places == std::string::npos ? std::string() : l.substr(places);
        const std::string front = l.substr(0, places);
        if (auto b = boxAfter(tail, " box=")) n.box = *b;
        n.clip = boxAfter(tail, " clip=");
        n.ink = boxAfter(tail, " inkbox=");
        n.input = tail.find(" input") != std::string::npos;
        n.control = n.input || tail.find(" control") != std::string::npos;
        const bool hidden = l.size() >= 7 && l.compare(l.size() - 7, 7, " hidden") == 0;
        const bool clear = front.find(" alpha=0 ") != std::string::npos ||
                           (front.size() >= 8 && front.compare(front.size() - 8, 8, " alpha=0") == 0);
        if (const auto t = front.find(" text=\""); t != std::string::npos) {
            const auto end = front.rfind('"');
            n.text = end > t + 7 ? front.substr(t + 7, end - t - 7) : std::string();
        }
        while (!stack.empty() && nodes[static_cast<std::size_t>(stack.back())].indent >= n.indent)
            stack.pop_back();
        n.parent = stack.empty() ? -1 : stack.back();
        n.visible = !hidden && !clear;
        n.path = n.name == "-" ? n.cls : n.name;
        std::optional<Box> clip;
        if (n.parent >= 0) {
            auto& p = nodes[static_cast<std::size_t>(n.parent)];
            p.leaf = false;
            n.visible = n.visible && p.visible;
            n.path = p.path + "/" + n.path;
            clip = p.clipped;
            n.top = p.name.rfind("layer", 0) == 0 ? static_cast<int>(nodes.size()) : p.top;
        } else {
            n.top = 0;
        }
        if (n.clip) clip = clip ? clip->cut(*n.clip) : *n.clip;
        n.clipped = clip;
        n.seen = clip ? n.box.cut(*clip) : n.box;
        n.shown = n.visible && !n.seen.empty();
        stack.push_back(static_cast<int>(nodes.size()));
        nodes.push_back(std::move(n));
    }
    return nodes;
}

// One allowed finding: the view ("*" for any, else a prefix of the view's name), a part of the object's
// path (or of the path of the picture over a text) and the rule ("stage", "field", "button", "overlap",
// "covered", "bar"), with the reason its layout puts it there.
struct Allowed {
    const char* view;
    const char* path;
    const char* rule;
    const char* reason;
};

class Check {
public:
    Check(std::string view, std::vector<Allowed> allowed)
        : view_(std::move(view)), allowed_(std::move(allowed)) {}

    // The findings in one dump; `bar` is the money bar's place when the dump does not show it; `dialog`:
    // the dump's root is a dialog.
    std::vector<std::string> run(const std::string& dump, std::optional<Box> bar = std::nullopt,
                                 bool dialog = false) {
        findings_.clear();
        const auto nodes = parse(dump);
        for (const auto& n : nodes)
            if (n.name == "moneyBar" && n.shown) bar = n.box;
        // The stage's own size when the dump starts at the stage (a run in a window of another size).
        Box stage{0, 0, kStageW, kStageH};
        if (!nodes.empty() && nodes[0].cls == "Stage") stage = Box{0, 0, nodes[0].w, nodes[0].h};
        std::vector<const Node*> texts;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Node& n = nodes[i];
            if (!n.shown) continue;
            const Box seen = n.seen;
            const bool text = n.ink && !n.text.empty();
            if ((n.control || text) && seen.leaves(stage, 1))
                report(n, "stage", "lies out of the stage at " + seen.str());
            if (!text) continue;
            texts.push_back(&n);
            if (n.ink->leaves(n.box, 1))
                report(n, "field",
                       "\"" + n.text + "\" inks " + n.ink->str() + " past its field " + n.box.str());
            for (int p = n.parent; p >= 0; p = nodes[static_cast<std::size_t>(p)].parent) {
                const Node& b = nodes[static_cast<std::size_t>(p)];
                if (!b.control) continue;
                if (b.input) break;  // an input's text starts at its left edge
                // A label fits its button's face, clear of the rim; a corner count may touch the rim.
                if (n.ink->leaves(b.box, 1) || n.ink->w > b.box.w - 2 * kRim)
                    report(n, "button",
                           "\"" + n.text + "\" inks " + n.ink->str() + " past its button " + b.path + " " +
                               b.box.str());
                break;
            }
        }
        for (std::size_t a = 0; a < texts.size(); ++a)
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                // Texts of a dialog and of the screen it covers do not meet.
                if (texts[a]->top != texts[b]->top) continue;
                const Box ia = inkSeen(*texts[a]), ib = inkSeen(*texts[b]);
                const Box both = ia.cut(ib);
                if (both.w > 2 && both.h > 2)
                    report(*texts[a], "overlap",
                           "\"" + texts[a]->text + "\" and \"" + texts[b]->text + "\" (" + texts[b]->path +
                               ") overlap at " + both.str());
            }
        // A picture drawn later over a text of the same screen hides it (a badge, a frame, a pointer).
        for (const Node* t : texts) {
            const std::size_t at = static_cast<std::size_t>(t - nodes.data());
            for (std::size_t i = at + 1; i < nodes.size(); ++i) {
                const Node& o = nodes[i];
                if (!o.shown || !o.leaf || o.ink || o.top != t->top || o.cls != "Image") continue;
                if (const Box both = inkSeen(*t).cut(o.seen); both.w > 2 && both.h > 2)
                    report(*t, "covered", "\"" + t->text + "\" is under " + o.path + " at " + both.str(),
                           o.path);
            }
        }
        if (bar)
            for (const Node& n : nodes) {
                if (!n.shown || !(n.leaf || n.control) || !underDialog(nodes, n, dialog)) continue;
                const Box seen = n.seen;
                // A backdrop over the whole stage dims the town; it is not part of the panel. A frame edge
                // of a few units at the counters' foot is not covered.
                if (seen.w >= stage.w && seen.h >= stage.h) continue;
                if (const Box under = seen.cut(*bar); under.w > 4 && under.h > 4)
                    report(n, "bar", "lies under the money bar at " + under.str());
            }
        return findings_;
    }

private:
    static Box inkSeen(const Node& n) { return n.clipped ? n.ink->cut(*n.clipped) : *n.ink; }

    // Inside a button, a finding about the button's own parts is the button's.
    static bool underDialog(const std::vector<Node>& nodes, const Node& n, bool dialog) {
        for (int p = n.parent; p >= 0; p = nodes[static_cast<std::size_t>(p)].parent) {
            const Node& a = nodes[static_cast<std::size_t>(p)];
            if (a.control) return false;
            if (a.name == "layerPanel") return true;
        }
        return dialog;
    }

    // `other`: the path of the object the finding meets (the picture over a text).
    void report(const Node& n, const char* rule, const std::string& what, const std::string& other = {}) {
        for (const auto& a : allowed_)
            if ((std::string(a.view) == "*" || view_.rfind(a.view, 0) == 0) && rule == std::string(a.rule) &&
                (n.path.find(a.path) != std::string::npos || other.find(a.path) != std::string::npos))
                return;
        findings_.push_back(view_ + ": " + n.path + " [" + rule + "] " + what);
    }

    std::string view_;
    std::vector<Allowed> allowed_;
    std::vector<std::string> findings_;
};

}  // namespace layoutcheck
