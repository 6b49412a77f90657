/*
 * Stands in for a renderer so that tests can inspect drawing as data. Quads are stored with their
 * corners and state, and each call also leaves a short text entry in ops, which keeps the order of
 * quads and clips. Drawing into a texture runs on a nested recorder whose quads go to innerQuads,
 * apart from those drawn directly.
 */
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderSupport.h"

// Test fixture: a RenderSupport that records what the display list asks it to draw.
class RecordingSupport : public engine::RenderSupport {
public:
    struct DrawnQuad {
        const engine::Texture* texture;
        std::array<engine::Vertex, 4> corners;
        engine::BlendMode blend;
        // When this is false, filter holds only a default matrix and says nothing about the draw.
        bool filtered;
        engine::ColorMatrix filter;
    };
    std::vector<DrawnQuad> quads;
    std::vector<std::string> ops;  // "quad", "push x,y,w,h", "pop", "rtt w x h"
    int textureCount = 0;

    void drawQuad(const engine::Texture* texture, const std::array<engine::Vertex, 4>& corners,
                  engine::BlendMode blend, const engine::ColorMatrix* filter) override {
        quads.push_back(
            {texture, corners, blend, filter != nullptr, filter ? *filter : engine::ColorMatrix{}});
        ops.push_back("quad");
    }
    void pushClip(const engine::Rectangle& r) override {
        ops.push_back("push " + fmt(r.x) + "," + fmt(r.y) + "," + fmt(r.width) + "," + fmt(r.height));
    }
    void popClip() override { ops.push_back("pop"); }
    engine::Ptr<engine::Texture> renderToTexture(
        int w, int h, const std::function<void(engine::RenderSupport&)>& draw) override {
        ops.push_back("rtt " + std::to_string(w) + "x" + std::to_string(h));
        // Only the quads of the nested recorder are kept; its ops and texture count are dropped.
        RecordingSupport inner;
        draw(inner);
        innerQuads.push_back(inner.quads);
        ++textureCount;
        return engine::Texture::solid(w, h, 0xffffffff);
    }
    std::vector<std::vector<DrawnQuad>> innerQuads;

private:
    static std::string fmt(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
        std::string s = buf;
        // Rotation can leave a tiny negative value that prints as "-0.000".
        if (s == "-0.000") s = "0.000";
        // The point stops the stripping of zeros: "100.000" becomes "100." and then "100", while
        // "2.500" becomes "2.5".
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
};
