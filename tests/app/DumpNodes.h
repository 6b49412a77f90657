#pragma once

#include <regex>
#include <sstream>
#include <string>
#include <vector>

// A display-tree dump read back as its lines, for checks of where things stand on the screen.
namespace gamerun {

// One dump line: its indent, name, bounds and, for a text, where its glyphs fall in its own coordinates.
struct Node {
    std::size_t indent = 0;
    std::string name;
    double x = 0, y = 0, w = 0, h = 0;
    bool inked = false;
    double ix = 0, iy = 0, iw = 0, ih = 0;
};

inline std::vector<Node> nodesOf(const std::string& dump) {
    static const std::regex line("^( *)(\\S+) \\S+ x=(-?[0-9.]+) y=(-?[0-9.]+) w=(-?[0-9.]+) h=(-?[0-9.]+)");
    static const std::regex ink(" ink=(-?[0-9.]+),(-?[0-9.]+),(-?[0-9.]+),(-?[0-9.]+)");
    std::vector<Node> nodes;
    std::istringstream in(dump);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (!std::regex_search(l, m, line)) continue;
        Node n{static_cast<std::size_t>(m[1].length()),
               m[2],
               std::stod(m[3]),
               std::stod(m[4]),
               std::stod(m[5]),
               std::stod(m[6])};
        if (std::regex_search(l, m, ink))
            n = Node{
                n.indent,        n.name,         n.x, n.y, n.w, n.h, true, std::stod(m[1]), std::stod(m[2]),
                std::stod(m[3]), std::stod(m[4])};
        nodes.push_back(n);
    }
    return nodes;
}

// The first node named `name` below the node at `parent` (or anywhere, for npos).
inline std::size_t childOf(const std::vector<Node>& nodes, const std::string& name,
                           std::size_t parent = std::string::npos) {
    const std::size_t from = parent == std::string::npos ? 0 : parent + 1;
    for (std::size_t i = from; i < nodes.size(); ++i) {
        if (parent != std::string::npos && nodes[i].indent <= nodes[parent].indent) break;
        if (nodes[i].name == name) return i;
    }
    return std::string::npos;
}

inline bool overlaps(double ax, double ay, double aw, double ah, double bx, double by, double bw, double bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

}  // namespace gamerun
