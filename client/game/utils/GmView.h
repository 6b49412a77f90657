#pragma once
#include <functional>
#include <string>

#include "client/game/view/viewBase/GmViewBase.h"

namespace engine {
class ScrollText;
}

namespace game::utils {

// The developer's console of a desktop run: lists heroes and items of the static tables by name and type,
// and sends game-master commands ("#gold 100", "#item 3001 5", ...) to the server as world-chat lines.
class GmView : public view::viewBase::GmViewBase {
public:
    void init() override;
    void show() override;
    void addListenerHandler() override;

    // Widened with four spaces per missing character (names) or one (types); longer texts stay whole.
    static std::string changeName(const std::string& name, std::size_t num);
    static std::string changeType(const std::string& type, std::size_t num);
    // The item listing: rows of `tab` (any when -1) and `sort` (any when -1) whose names hold `filter`.
    static std::string findGoods(const std::string& filter, std::size_t nameLen, int tab, int sort,
                                 std::size_t typeLen);
    static std::string findHeroes(const std::string& filter);

    // What the text area shows.
    std::string text() const;

private:
    void onTab(engine::Event& e);
    void onOk(engine::Event& e);
    void onFilter(engine::Event& e);
    void look(std::function<std::string()> lookup);
    void sendMsg(const std::string& message);

    engine::Ptr<engine::ScrollText> scrollBar;
    engine::Ptr<engine::TextInput> input_type, input_num, input_quality, input_filter;
    std::string _filter;
    std::function<std::string()> excuteDuz;
};

}  // namespace game::utils
