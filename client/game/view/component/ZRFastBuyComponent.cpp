/*
 * Fills a dialog with up to three shop offers of the item type given as its parameter, and turns a
 * tap on an offer into a buy request. show picks the rows and builds one tile per offer, storing
 * the shop row id in the tile's name. onBuy reads the id back from that name, so both ends must
 * agree on its form.
 */
#include "client/game/view/component/ZRFastBuyComponent.h"

#include <charconv>

#include "client/com/langue/Langue.h"
#include "client/com/utils/StringUtil.h"
#include "client/game/data/Goods.h"
#include "client/game/data/ShopData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/utils/ZRLogger.h"

namespace game::view::component {

using com::langue::Langue;

ZRFastBuyComponent::ZRFastBuyComponent() {
    enableTween = true;
    clickBackroundClose();
    isVisible = false;
}

void ZRFastBuyComponent::init() {
    back_Scale9Button->setText(Langue::getLangue("Next_Time"));
}

void ZRFastBuyComponent::addListenerHandler() {
    // The base class registers its own listeners first; leaving this call out would drop them.
    TabDialog::addListenerHandler();
    addViewListener(back_Scale9Button, engine::Event::TRIGGERED, delegate(&ZRFastBuyComponent::onBack));
}

std::string ZRFastBuyComponent::priceText(double price) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, price);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

void ZRFastBuyComponent::show() {
    // The pointer form of any_cast gives null for a missing or differently typed parameter instead
    // of throwing, and the type falls back to 0.
    if (const auto* i = std::any_cast<int>(&_parameter))
        buy_type = *i;
    else
        buy_type = 0;
    const auto titles = Langue::getLans("starBuyTitle");
    // Types count from 1 and titles from 0, so type 3 takes titles[2]. The range check covers
    // types that have no title.
    title->setText(buy_type >= 1 && static_cast<std::size_t>(buy_type) <= titles.size()
                       ? titles[static_cast<std::size_t>(buy_type - 1)]
                       : "");
    int n = 0;
    for (const auto& [id, row] : data::ShopData::hash) {
        if (n == 3) break;
        if (!row || row->type != buy_type) continue;
        // n is the 1-based slot number and rises before the goods lookup, so an offer without
        // goods data still occupies its slot.
        ++n;
        captionOf(n)->setText(Langue::getLangue(buy_type == FAST_BUY_MONEY ? "buyMoney" : "buyNumber") +
                              ": " + com::utils::StringUtil::changePrice(row->count));
        // The count is widened to double before multiplying, which keeps a large product from
        // overflowing an integer.
        priceOf(n)->setText(priceText(static_cast<double>(row->count) * row->cost));
        auto goods = data::Goods::goods.getValue(buy_type);
        if (!goods || goods->picture.empty()) {
            utils::ZRLogger::error("[ZRFastBuyComponent.show]Can't Find The Type", buy_type, "Icon!");
            // Without goods data the slot keeps its caption and price but gets no tile, so it
            // cannot be tapped. When just the picture name is empty, the tile is still built.
            if (!goods) continue;
        }
        auto tile = std::make_shared<BuyRender>();
        tile->setData(BuyRender::Item{manager::AssetMgr::instance()->getTexture(goods->picture)});
        tile->setName("buyRender_" + std::to_string(id));
        auto holder = std::make_shared<engine::Sprite>();
        holder->setPosition(SLOT_X0 + SLOT_PITCH * static_cast<float>(n - 1) + 19, SLOT_Y + 20);
        holder->addChild(tile);
        addChild(holder);
        addViewListener(tile, engine::Event::TRIGGERED, delegate(&ZRFastBuyComponent::onBuy));
        tiles_.push_back(tile);
    }
    setToCenter();
}

void ZRFastBuyComponent::onBack(engine::Event&) {
    close();
}

// For "buyRender_42" the underscore is at index 9, so parsing starts at index 10 and yields 42. A
// name without an underscore or without a number after it sends nothing.
void ZRFastBuyComponent::onBuy(engine::Event& event) {
    const auto* tile = dynamic_cast<engine::DisplayObject*>(event.currentTarget());
    if (!tile) return;
    const std::string& name = tile->name();
    const auto at = name.find('_');
    if (at == std::string::npos) return;
    std::int32_t id = 0;
    const auto* first = name.data() + at + 1;
    if (std::from_chars(first, name.data() + name.size(), id).ec != std::errc()) return;
    net::message::GoodsMessage::onSendBuyItem(id);
}

}  // namespace game::view::component
