/*
 * Maps ids and codes to sub-texture names and fetches those textures from the main asset manager.
 * The static functions only build names and need no instance; their member counterparts pass the
 * name on to texture(). An empty name is the common signal for "no picture": a missing table row
 * or unknown code yields it, and texture() turns it into null.
 */
#include "client/game/common/Res.h"

#include <cmath>

#include "client/com/singleton/Singleton.h"
#include "client/game/data/Goods.h"
#include "client/game/data/RoleShow.h"
#include "client/game/manager/AssetMgr.h"

namespace game::common {

std::shared_ptr<Res> Res::instance() {
    return com::singleton::Singleton::getInstance<Res>();
}

// The manager is fetched once, here, and held for the life of this object, so it should exist
// before the first call of instance().
Res::Res() : assets_(manager::AssetMgr::instance()) {}

engine::Ptr<engine::Texture> Res::texture(const std::string& name) const {
    if (name.empty() || !assets_) return nullptr;
    return assets_->getTexture(name);
}

engine::Ptr<engine::Texture> Res::getGoodIconTexture(int id) const {
    auto row = data::Goods::goods.getValue(id);
    // A missing goods row gives null without asking the manager.
    return row ? texture(row->picture) : nullptr;
}

std::string Res::getQualityToolTextures(int quality) {
    // Quality 0 shares the frame of quality 1. The "0" before the number is fixed text, not
    // padding: 3 gives "ui_daojukuang03", 10 would give "ui_daojukuang010".
    return "ui_daojukuang0" + std::to_string(quality == 0 ? 1 : quality);
}
engine::Ptr<engine::Texture> Res::getQualityToolTexture(int quality) const {
    return texture(getQualityToolTextures(quality));
}

std::string Res::getHeroIconTextures(int show) {
    // Zero or less means an empty slot and gets the empty frame, whereas a positive id without a
    // row gives an empty name and so no texture.
    if (show <= 0) return "ui_gongyong_100yingxiongkuang_kong";
    auto row = data::RoleShow::hash.getValue(show);
    return row ? row->photo : std::string();
}
engine::Ptr<engine::Texture> Res::getHeroIconTexture(int show) const {
    return texture(getHeroIconTextures(show));
}

std::string Res::getQualityHeroTextures(int quality) {
    return "ui_touxiangkuang_0" + std::to_string(quality == 0 ? 1 : quality);
}
engine::Ptr<engine::Texture> Res::getQualityHeroTexture(int quality) const {
    return texture(getQualityHeroTextures(quality));
}

std::string Res::getJobIconTextures(int job) {
    // Without a job the plain background is used instead of a numbered icon.
    return job > 0 ? "ui_texingtubiao_0" + std::to_string(job) : "ui_jinengkuangdi01";
}
engine::Ptr<engine::Texture> Res::getJobIconTexture(int job) const {
    return texture(getJobIconTextures(job));
}

std::string Res::getCardIconTextures(int quality) {
    // Tested from the highest threshold down, so the order matters: 4 to 6 give card 03, 7 to 10
    // give 04, and 1 or less falls through to 01.
    if (quality >= 11) return "ui_renwukapai_05";
    if (quality >= 7) return "ui_renwukapai_04";
    if (quality >= 4) return "ui_renwukapai_03";
    if (quality >= 2) return "ui_renwukapai_02";
    return "ui_renwukapai_01";
}
engine::Ptr<engine::Texture> Res::getCardIconTexture(int quality) const {
    return texture(getCardIconTextures(quality));
}

std::string Res::getRolePhotos(int picture) {
    return "ui_pvp_renwutouxiang" + std::to_string(picture);
}
engine::Ptr<engine::Texture> Res::getRolePhoto(int picture) const {
    return texture(getRolePhotos(picture));
}

std::string Res::getVipSpeedPhotos(double speed) {
    // Rounding to whole tenths keeps a speed stored just below 1.5 from becoming 1_4: 1.5 gives 15
    // and the ending "1_5", 2 gives "2_0".
    const long tenths = std::lround(speed * 10);
    return "ui_icon_acceleration" + std::to_string(tenths / 10) + "_" + std::to_string(tenths % 10);
}
engine::Ptr<engine::Texture> Res::getVipSpeedPhoto(double speed) const {
    return texture(getVipSpeedPhotos(speed));
}

std::string Res::getTypeEquipTextures(int sort) {
    // Negative sorts also fall back to 1 here, unlike the quality frames, which replace only 0.
    return "ui_yingxiongshengdian_wuqikuangbiaozhi" + std::to_string(sort <= 0 ? 1 : sort);
}
engine::Ptr<engine::Texture> Res::getTypeEquipTexture(int sort) const {
    return texture(getTypeEquipTextures(sort));
}

std::string Res::getRankPhotos(int rankLevel) {
    // Level 0 borrows the picture of level 6.
    return "ui_iocn_qualifying" + std::to_string(rankLevel == 0 ? 6 : rankLevel);
}
engine::Ptr<engine::Texture> Res::getRankPhoto(int rankLevel) const {
    return texture(getRankPhotos(rankLevel));
}

std::string Res::getCommTextures(int type) {
    // The codes are not contiguous: 4 to 6, like any other unlisted value, give an empty name and
    // thus a null texture.
    switch (type) {
        case 0:
            return "ui_zhandouli02_tubiao";
        case 1:
            return "ui_jinbi01_tubiao";
        case 2:
            return "ui_zuanshi01_tubiao";
        case 3:
            return "ui_xingyunxing01_tubiao";
        case 7:
            return "ui_tili01_tubiao";
        case 8:
            return "icon_8";
        case 9:
            return "ui_yingxionghun_tubiao_02";
        case 10:
            return "ui_tubiao_jinbi_da";
        case 11:
            return "ui_tubiao_zuanshi_da";
        case 12:
            return "icon_3";
        case 13:
            return "icon_7";
        default:
            return "";
    }
}
engine::Ptr<engine::Texture> Res::getCommTexture(int type) const {
    return texture(getCommTextures(type));
}

}  // namespace game::common
