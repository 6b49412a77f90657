/*
 * Loads the tasks by TaskId and unpacks their condition and award texts on demand. Both texts go
 * through TableCells::pairList, so a malformed group yields no entry. An award is then joined with
 * the Goods, HeroData and RoleShow maps to make its icon, so those tables must be loaded before
 * icons are asked for.
 */
#include "client/game/data/TaskData.h"

#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/RoleShow.h"

namespace game::data {

COM_DATA_FIELDS(TaskData, com::data::Data, TaskId, TaskType, TaskName, TaskDes, TaskTarget, TaskLevel,
                TaskTollgate, TaskAward, TaskCondition, OperTaskType, OperTaskChlidType, state, isNew, isTips)

void TaskData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<TaskData>(bytes, hash, "TaskId");
}

std::vector<TaskData::TaskPlan> TaskData::TaskPlanVector() const {
    std::vector<TaskPlan> out;
    // A missing second number reads as 0, so "{5}" gives type 5 and number 0.
    for (const auto& g : TableCells::pairList(TaskCondition))
        out.push_back({TableCells::at(g, 0), TableCells::at(g, 1)});
    return out;
}

std::vector<IconData> TaskData::GetTaskRwad(const std::function<std::string(std::int32_t)>& qualityFrame,
                                            bool buttonModel, bool visibleName) const {
    std::vector<IconData> out;
    for (const auto& g : awards()) {
        std::int32_t type = TableCells::at(g, 0);
        auto item = Goods::goods.getValue(type);
        IconData icon;
        // An unknown item leaves the icon's default frame, and a missing callback gives an empty
        // name.
        if (item) icon.QualityTrue = qualityFrame ? qualityFrame(item->quality) : std::string();
        // Both bounds are exclusive: 30001 is looked up as a hero, 30000 as an item.
        if (type > 30000 && type < 40000) {
            auto hero = HeroData::hero.getValue(type);
            auto show = hero ? RoleShow::hash.getValue(hero->show) : nullptr;
            // A hero without a row or a look gets this fixed texture, so the icon still has a
            // picture.
            icon.IconTrue = show ? show->photo : "ui_gongyong_100yingxiongkuang_kong";
        } else if (item) {
            icon.IconTrue = item->picture;
        }
        icon.Num = "x " + std::to_string(TableCells::at(g, 1));
        icon.IconId = icon.IconType = static_cast<std::uint32_t>(type);
        if (visibleName && item) icon.Name = item->name;
        icon.ButtonModel = buttonModel;
        out.push_back(std::move(icon));
    }
    return out;
}

}  // namespace game::data
