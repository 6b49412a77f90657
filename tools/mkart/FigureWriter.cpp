/*
 * Turns a figure into an atlas picture, a list of its pieces and a keyed animation. `writeFigure`
 * first packs and paints the pieces, then asks `Poser` for the place of every piece at each key
 * time and writes these out as timelines. A piece's index in the figure ties it all together: it
 * is the file, timeline and z-index number, and the index into the packed positions and the poses.
 * Pieces must therefore keep their order from start to end.
 */
#include "FigureWriter.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Motion.h"

namespace fs = std::filesystem;

namespace art {

namespace {

constexpr int kStep = 100;  // ms between keys

// Rounds to two decimals to keep the output short: 0.125 becomes 0.13 and 2.0 becomes 2.
std::string num(double v) {
    std::ostringstream s;
    s << std::round(v * 100) / 100;
    return s.str();
}

// Where a piece stands at one moment: its pivot in the figure with y up, its turn in degrees, its
// opacity and its horizontal scale.
struct Place {
    double x = 0, y = 0, angle = 0, alpha = 1, sx = 1;
};

// The pieces' places at one moment: each piece keeps its rest offset from its parent, moved by its pose and
// turned with the parent (angles counter-clockwise, y up).
class Poser {
public:
    // Keeps a reference, so the figure must outlive the poser. The index is complete before
    // parents are checked, so a parent may be listed after its child; of two pieces with the same
    // name the later one is found.
    explicit Poser(const Figure& f) : f_(f) {
        for (std::size_t i = 0; i < f.pieces.size(); ++i) index_[f.pieces[i].name] = i;
        for (const auto& p : f.pieces)
            if (!p.parent.empty() && !index_.count(p.parent))
                throw std::runtime_error(f.name + ": piece '" + p.name + "' has no parent '" + p.parent +
                                         "'");
    }
    // The places come back in the order of the figure's pieces.
    std::vector<Place> at(const std::string& action, double phase) const {
        std::vector<Place> out(f_.pieces.size());
        std::vector<bool> done(f_.pieces.size(), false);
        for (std::size_t i = 0; i < out.size(); ++i) place(i, action, phase, out, done, 0);
        return out;
    }

private:
    // Places the parent first by recursion, then the piece itself. `done` lets children of one
    // parent share its result and makes the order of the list irrelevant.
    void place(std::size_t i, const std::string& action, double phase, std::vector<Place>& out,
               std::vector<bool>& done, int depth) const {
        if (done[i]) return;
        // A piece is marked done only after its parent is placed, so a loop would recurse without
        // end; the depth stops it. Keep chains of parents within 16 links.
        if (depth > 16) throw std::runtime_error(f_.name + ": the pieces' parents make a loop");
        const FigurePiece& p = f_.pieces[i];
        const Pose pose = motion(action, p.part, phase, f_.beast);
        Place parent, parentRest;
        if (!p.parent.empty()) {
            const std::size_t j = index_.at(p.parent);
            place(j, action, phase, out, done, depth + 1);
            parent = out[j];
            const FigurePiece& q = f_.pieces[j];
            parentRest = {q.x, q.y, q.angle, 1, 1};
        }
        // The rest offset in the parent's frame, then the pose, then back into the figure.
        const double ra = -parentRest.angle * kPi / 180;
        const double ox = p.x - parentRest.x, oy = p.y - parentRest.y;
        // Example: a child rests 10 above an unturned parent, so (lx, ly) is (0, 10). With the
        // parent now turned by 90 degrees, the child lands 10 to the left of it, at the same
        // height.
        const double lx = ox * std::cos(ra) - oy * std::sin(ra) + pose.dx;
        const double ly = ox * std::sin(ra) + oy * std::cos(ra) + pose.dy;
        const double a = parent.angle * kPi / 180;
        Place& o = out[i];
        o.x = parent.x + lx * std::cos(a) - ly * std::sin(a);
        o.y = parent.y + lx * std::sin(a) + ly * std::cos(a);
        // A piece without a parent adds its pose directly to its rest place, in the figure's own
        // axes.
        if (p.parent.empty()) o.x = p.x + pose.dx, o.y = p.y + pose.dy;
        o.angle = parent.angle + (p.angle - parentRest.angle) + pose.da;
        if (p.parent.empty()) o.angle = p.angle + pose.da;
        // Opacity passes from parent to child, so a fading body fades its limbs; the horizontal
        // scale below stays with the piece itself.
        o.alpha = parent.alpha * pose.alpha;
        o.sx = pose.sx;
        done[i] = true;
    }

    const Figure& f_;
    std::map<std::string, std::size_t> index_;
};

// Makes a string fit for a double-quoted XML attribute. It goes character by character, so an
// ampersand it has just written is not escaped again.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    return out;
}

}  // namespace

void writeFigure(const Figure& f, const fs::path& dir) {
    fs::create_directories(dir);
    // The figures are built looking to the right; the battle turns them as if they looked to the left (a
    // unit of the left side is turned by a negative scale), so they are written mirrored.
    const bool mirror = f.actions.empty();
    // Mirroring negates x and the angles. A figure with actions of its own is written as built.
    const double side = mirror ? -1 : 1;
    // The pivot is a fraction of the width, so mirrored it counts from the other edge: 0.3 becomes
    // 0.7.
    auto pivotX = [&](const FigurePiece& p) { return mirror ? 1 - p.pivotX : p.pivotX; };
    // Pieces on shelves of one atlas, 256 pixels wide or more.
    int width = 256;
    // Doubles until the widest piece fits with a pixel on either side: a piece 300 wide gives 512.
    for (const auto& p : f.pieces)
        while (width < p.w + 2) width *= 2;
    std::vector<std::pair<int, int>> at;
    int x = 1, y = 1, shelf = 0;
    for (const auto& p : f.pieces) {
        // Starts a new shelf below the tallest piece of the last one. At width 256, three pieces
        // of 100 go to x = 1 and 102, and the third, which would end past the edge, to x = 1 on
        // the next shelf. One empty pixel stays between neighbours.
        if (x + p.w + 1 > width) x = 1, y += shelf + 1, shelf = 0;
        at.emplace_back(x, y);
        x += p.w + 1;
        shelf = std::max(shelf, p.h);
    }
    int height = 1;
    while (height < y + shelf + 1) height *= 2;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << f.name << ".png\">\n";
    for (std::size_t i = 0; i < f.pieces.size(); ++i) {
        const auto& p = f.pieces[i];
        cairo_save(cr);
        // The clip keeps a piece that paints beyond its cell from marking its neighbours.
        cairo_rectangle(cr, at[i].first, at[i].second, p.w, p.h);
        cairo_clip(cr);
        cairo_translate(cr, at[i].first, at[i].second);
        if (mirror) {
            // Moves the origin to the cell's right edge before flipping, so the mirrored piece
            // still fills its own cell.
            cairo_translate(cr, p.w, 0);
            cairo_scale(cr, -1, 1);
        }
        try {
            p.paint(cr, p.w, p.h);
        } catch (...) {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            throw;
        }
        cairo_restore(cr);
        xml << "  <SubTexture name=\"" << escape(p.name) << "\" x=\"" << at[i].first << "\" y=\""
            << at[i].second << "\" width=\"" << p.w << "\" height=\"" << p.h << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";
    cairo_destroy(cr);
    const fs::path png = dir / (f.name + ".png");
    const auto status = cairo_surface_write_to_png(surface, png.string().c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + png.string());
    std::ofstream(dir / (f.name + ".xml")) << xml.str();

    const Poser poser(f);
    std::ofstream scml(dir / (f.name + ".scml"));
    scml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<spriter_data scml_version=\"1.0\" "
            "generator=\"mkart\">\n  <folder id=\"0\">\n";
    for (std::size_t i = 0; i < f.pieces.size(); ++i)
        scml << "    <file id=\"" << i << "\" name=\"" << escape(f.pieces[i].name) << ".png\" width=\""
             << f.pieces[i].w << "\" height=\"" << f.pieces[i].h << "\" pivot_x=\""
             << num(pivotX(f.pieces[i])) << "\" pivot_y=\"" << num(f.pieces[i].pivotY) << "\"/>\n";
    scml << "  </folder>\n  <entity id=\"0\" name=\"" << escape(f.name) << "\">\n";
    int id = 0;
    for (const Action& a : f.actions.empty() ? actions() : f.actions) {
        std::vector<int> times;
        // A looping action of 400 gets keys at 0 to 300, as its end is its start again; one that
        // does not loop also gets 400. That end key needs a length that is a multiple of kStep.
        for (int t = 0; t < a.length || (!a.looping && t == a.length); t += kStep) times.push_back(t);
        scml << "    <animation id=\"" << id++ << "\" name=\"" << a.name << "\" length=\"" << a.length << "\""
             << (a.looping ? "" : " looping=\"false\"") << ">\n      <mainline>\n";
        for (std::size_t k = 0; k < times.size(); ++k) {
            scml << "        <key id=\"" << k << "\" time=\"" << times[k] << "\">\n";
            for (std::size_t tl = 0; tl < f.pieces.size(); ++tl)
                scml << "          <object_ref id=\"" << tl << "\" timeline=\"" << tl << "\" key=\"" << k
                     << "\" z_index=\"" << tl << "\"/>\n";
            scml << "        </key>\n";
        }
        scml << "      </mainline>\n";
        std::vector<std::vector<Place>> poses;
        // All pieces are posed per time, but written per piece, so the poses are gathered first as
        // poses[key][piece]. `moves` lets an action borrow the motion of another name.
        for (int t : times)
            poses.push_back(poser.at(a.moves.empty() ? a.name : a.moves, static_cast<double>(t) / a.length));
        for (std::size_t tl = 0; tl < f.pieces.size(); ++tl) {
            const auto& p = f.pieces[tl];
            scml << "      <timeline id=\"" << tl << "\" name=\"" << escape(p.name) << "\">\n";
            for (std::size_t k = 0; k < times.size(); ++k) {
                const Place& o = poses[k][tl];
                // The entity offset is added after mirroring, so it is not flipped itself. Adding
                // 720 keeps the remainder positive: a mirrored turn of 30 is written as 330.
                scml << "        <key id=\"" << k << "\" time=\"" << times[k]
                     << "\" spin=\"1\"><object folder=\"0\" file=\"" << tl << "\" x=\""
                     << num(side * o.x + f.atX) << "\" y=\"" << num(o.y + f.atY) << "\" pivot_x=\""
                     << num(pivotX(p)) << "\" pivot_y=\"" << num(p.pivotY) << "\" angle=\""
                     << num(std::fmod(side * o.angle + 720, 360)) << "\" scale_x=\"" << num(o.sx)
                     << "\" scale_y=\"1\" a=\"" << num(o.alpha) << "\"/></key>\n";
            }
            scml << "      </timeline>\n";
        }
        scml << "    </animation>\n";
    }
    scml << "  </entity>\n</spriter_data>\n";
    // A failed stream stays failed, so this one check also catches a file that could not be
    // opened.
    if (!scml) throw std::runtime_error("cannot write " + (dir / (f.name + ".scml")).string());
}

}  // namespace art
