/*
 * Clips a quad to a whole-pixel rectangle by moving its corners and its texture coordinates
 * together. `cropQuad` first looks for the cases that need no cut, then asks `uprightQuad` and
 * `oneColourQuad` whether the quad can be cut at all. The array is changed just when the result is
 * `Cut`.
 */
#include "engine/render/QuadCrop.h"

#include <algorithm>

namespace engine {

bool uprightQuad(const SDL_Vertex* q) {
    return q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
           q[0].position.x == q[2].position.x && q[1].position.x == q[3].position.x &&
           q[0].tex_coord.y == q[1].tex_coord.y && q[2].tex_coord.y == q[3].tex_coord.y &&
           q[0].tex_coord.x == q[2].tex_coord.x && q[1].tex_coord.x == q[3].tex_coord.x;
}

bool oneColourQuad(const SDL_Vertex* q) {
    auto same = [](const SDL_Color& a, const SDL_Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    return same(q[0].color, q[1].color) && same(q[0].color, q[2].color) && same(q[0].color, q[3].color);
}

QuadCrop cropQuad(std::array<SDL_Vertex, 4>& q, const SDL_Rect& clip) {
    const float x0 = q[0].position.x, x1 = q[1].position.x, y0 = q[0].position.y, y1 = q[2].position.y;
    const float cl = static_cast<float>(clip.x), ct = static_cast<float>(clip.y);
    const float cr = cl + static_cast<float>(clip.w), cb = ct + static_cast<float>(clip.h);
    const float l = std::min(x0, x1), r = std::max(x0, x1), t = std::min(y0, y1), b = std::max(y0, y1);
    if (r <= cl || l >= cr || b <= ct || t >= cb || clip.w <= 0 || clip.h <= 0) return QuadCrop::Outside;
    if (l >= cl && r <= cr && t >= ct && b <= cb) return QuadCrop::Inside;
    // A cut leaves the corner colours alone, which is right only when they are equal. Equal x or
    // equal y on opposite edges would divide by zero below.
    if (!uprightQuad(q.data()) || !oneColourQuad(q.data()) || x0 == x1 || y0 == y1) return QuadCrop::Unable;
    const float u0 = q[0].tex_coord.x, u1 = q[1].tex_coord.x, v0 = q[0].tex_coord.y, v1 = q[2].tex_coord.y;
    auto cutX = [&](float x) { return std::clamp(x, cl, cr); };
    auto cutY = [&](float y) { return std::clamp(y, ct, cb); };
    const float nx0 = cutX(x0), nx1 = cutX(x1), ny0 = cutY(y0), ny1 = cutY(y1);
    // Texture coordinates move in proportion. With x from 0 to 100, u from 0 to 1 and a clip from
    // 25 to 75, u becomes 0.25 to 0.75. A mirrored quad whose x runs from 100 to 0 gets the same u
    // with x from 75 to 25, as the signs cancel.
    const float nu0 = u0 + (nx0 - x0) / (x1 - x0) * (u1 - u0), nu1 = u0 + (nx1 - x0) / (x1 - x0) * (u1 - u0);
    const float nv0 = v0 + (ny0 - y0) / (y1 - y0) * (v1 - v0), nv1 = v0 + (ny1 - y0) / (y1 - y0) * (v1 - v0);
    for (int i : {0, 2}) q[i].position.x = nx0, q[i].tex_coord.x = nu0;
    for (int i : {1, 3}) q[i].position.x = nx1, q[i].tex_coord.x = nu1;
    for (int i : {0, 1}) q[i].position.y = ny0, q[i].tex_coord.y = nv0;
    for (int i : {2, 3}) q[i].position.y = ny1, q[i].tex_coord.y = nv1;
    return QuadCrop::Cut;
}

}  // namespace engine
