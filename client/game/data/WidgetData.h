#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/singleton/HashMap.h"
#include "client/game/data/GameEquipVo.h"
#include "client/game/data/GameGoodsVo.h"
#include "client/game/data/Goods.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

class HeroData;

// An owned item: an item template with the owner's values, by instance id in `hash`.
class WidgetData : public Goods {
    COM_DATA_RECORD(WidgetData)
public:
    std::int32_t equip = 0;
    std::int32_t socketsNum = 0;
    bool hasBestEquip = false;
    using Socket = GameEquipVo::Socket;
    std::vector<Socket> sockets;  // the mounted gems in socket order

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<WidgetData>> hash;

    WidgetData() = default;
    // Copies every plain field of the template, when there is one.
    explicit WidgetData(const Goods* goods) {
        if (goods) copy(*goods);
    }
    // Plain fields, with a socket list of its own.
    std::shared_ptr<WidgetData> clone() const;
    // Plain fields of any record; the sockets of another owned item are copied as new entries.
    void copyFrom(const com::data::Record& value);

    static std::shared_ptr<WidgetData> getWidgetByType(std::int32_t type);
    static std::shared_ptr<WidgetData> getWidgetNoEquipByType(std::int32_t type, std::int32_t equip);
    static std::shared_ptr<WidgetData> getCanEquipWidgetByType(std::int32_t type);
    static std::int32_t pileByType(std::int32_t type);
    static std::vector<std::shared_ptr<WidgetData>> getMagicBalls(std::int32_t sort, std::int32_t tab) {
        return getBySort(sort, tab);
    }
    static std::vector<std::shared_ptr<WidgetData>> getBySort(std::int32_t sort, std::int32_t tab);

    void addStrengthen(double rise);
    void removeStrengthen(double rise);
    std::int32_t getStrengthenValue(std::string_view key, double rise) const;
    std::uint32_t Combat() const { return power(); }
    std::int32_t propertyValue() const;

    // Builders from the server's records.
    static void createProps(const std::vector<GameGoodsVo>& props);
    static void createEquip(const std::vector<GameEquipVo>& equip);
    template <class VO>
    static void createPropsFrom(const std::vector<VO>& list) {
        std::vector<GameGoodsVo> v;
        for (const auto& r : list) v.push_back(GameGoodsVo::of(deref(r)));
        createProps(v);
    }
    template <class VO>
    static void createEquipFrom(const std::vector<VO>& list) {
        std::vector<GameEquipVo> v;
        for (const auto& r : list) v.push_back(GameEquipVo::of(deref(r)));
        createEquip(v);
    }
    // Removes an owned item and clears it from every seat of every owned hero, the title seat included.
    static void removeWidget(std::int32_t id);
    // One entry of a removal push (SDelGoods): stack 0 removes the item (an equipment id also leaves the
    // first four seats of its wearer, the stats unchanged), else the owned item takes the stack.
    static void applyDelGoods(std::int32_t id, std::int32_t pile);
    // One goods record of a change list (SAllgoods of type 3).
    static void applyGoodsChange(const GameGoodsVo& record);
    template <class VO>
    static void applyDelGoodsFrom(const std::vector<VO>& list) {
        for (const auto& r : list)
            applyDelGoods(static_cast<std::int32_t>(deref(r).id), static_cast<std::int32_t>(deref(r).pile));
    }
    // The change list: goods records in turn, then the equipment records through createEquip.
    template <class G, class E>
    static void applyChangeList(const std::vector<G>& props, const std::vector<E>& equip) {
        for (const auto& r : props) applyGoodsChange(GameGoodsVo::of(deref(r)));
        createEquipFrom(equip);
    }

    // The best owned item for this slot on that hero, or null.
    std::shared_ptr<WidgetData> getBestEquipByHero(const HeroData& heroData) const;

private:
    template <class P>
    static const auto& deref(const P& p) {
        if constexpr (requires { *p; })
            return *p;
        else
            return p;
    }
    // The stat minus the first gem of that stat.
    std::int32_t gemShare(std::string_view stat) const;
};

}  // namespace game::data
