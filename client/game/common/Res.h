#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace game::manager {
class AssetMgr;
}

namespace game::common {

// Texture-name rules: qualities, jobs, currencies, avatars and table rows to sub-texture names of the
// main asset manager. The ...Texture operations return the texture (null when the name or its row is
// missing), the ...Textures ones the name.
class Res {
public:
    static std::shared_ptr<Res> instance();
    // Takes the main asset manager.
    Res();

    engine::Ptr<engine::Texture> getGoodIconTexture(int id) const;
    engine::Ptr<engine::Texture> getQualityToolTexture(int quality) const;
    static std::string getQualityToolTextures(int quality);
    engine::Ptr<engine::Texture> getHeroIconTexture(int show) const;
    static std::string getHeroIconTextures(int show);
    engine::Ptr<engine::Texture> getQualityHeroTexture(int quality) const;
    static std::string getQualityHeroTextures(int quality);
    engine::Ptr<engine::Texture> getJobIconTexture(int job) const;
    static std::string getJobIconTextures(int job);
    engine::Ptr<engine::Texture> getCardIconTexture(int quality) const;
    static std::string getCardIconTextures(int quality);
    engine::Ptr<engine::Texture> getRolePhoto(int picture) const;
    static std::string getRolePhotos(int picture);
    engine::Ptr<engine::Texture> getVipSpeedPhoto(double speed) const;
    static std::string getVipSpeedPhotos(double speed);
    engine::Ptr<engine::Texture> getTypeEquipTexture(int sort) const;
    static std::string getTypeEquipTextures(int sort);
    engine::Ptr<engine::Texture> getRankPhoto(int rankLevel) const;
    static std::string getRankPhotos(int rankLevel);
    engine::Ptr<engine::Texture> getCommTexture(int type = 1) const;
    static std::string getCommTextures(int type = 1);

    // The named texture, null for an empty name.
    engine::Ptr<engine::Texture> texture(const std::string& name) const;

private:
    std::shared_ptr<manager::AssetMgr> assets_;
};

}  // namespace game::common
