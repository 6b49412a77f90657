#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::manager {
class AssetMgr;
}

namespace game::view::viewBase {

// The map picture of one chapter, built whole from the chapter's layout file (maps/Map_world_<id>.txt in
// the asset tree): `bg` with the ground, scenery, point bases, path dots, title bar and colour overlay,
// one stage point per stage ("point_<id>": a container with frame, head, headBtn and three stars for a
// boss, a button otherwise) and the chapter-name field `pointname`, all in the file's order. The chapter
// page creates it by class name ("game.view.viewBase::Map_world_<id>Base").
class MapWorldBase : public com::view::View {
public:
    enum class Kind { Boss, Plain, Dungeon };
    struct Point {
        int id = 0;
        Kind kind = Kind::Plain;
        engine::Ptr<engine::DisplayObject> control;
        std::string frame;  // a boss point's headBtn texture as built
    };

    static constexpr const char* PACKAGE = "game.view.viewBase::";
    static constexpr float BOSS_W = 87, BOSS_H = 104;

    // Throws engine::Error naming the file and line of a missing or malformed layout file.
    MapWorldBase(int chapterId, const std::filesystem::path& file);

    // The 29 class names, main line 1 to 25 then the dungeon chapters 101 to 104.
    static const std::vector<std::string>& classNames();
    // The chapter id of a class name, 0 for a name of no layout.
    static int chapterOf(const std::string& className);
    // The layout of a class name from the packaged assets, or null for a name of no layout.
    static engine::Ptr<MapWorldBase> create(const std::string& className);

    // The shared asset manager, where every texture of the layout is looked up by name.
    engine::Ptr<manager::AssetMgr> assetMgr() const;

    int chapterId() const { return chapterId_; }
    bool dungeon() const { return chapterId_ > 100; }
    // Declared size of `bg` (its images' bounding box; `bg` itself keeps scale 1).
    float bgWidth() const { return bgWidth_; }
    float bgHeight() const { return bgHeight_; }
    // The stage points in creation order.
    const std::vector<Point>& points() const { return points_; }

    engine::Ptr<engine::Sprite> bg;
    engine::Ptr<engine::TextField> pointname;

    void dispose() override;

private:
    void build(const std::filesystem::path& file);
    void addImage(const std::string& texture, float x, float y, float w, float h, float sx, float sy);
    void addBoss(int id, float x, float y, const std::string& frame);
    void addButton(int id, Kind kind, float x, float y);
    void addPointname(float x, float y);

    int chapterId_;
    float bgWidth_ = 0, bgHeight_ = 0;
    std::vector<Point> points_;
};

}  // namespace game::view::viewBase
