/*
 * Fills two tiled lists from HttpServerList and turns a pick into an event. show requests the list
 * anew each time; a result replaces the data of both lists, while a failure closes the dialog. The
 * pick travels through ViewDispatcher, so this dialog needs no reference to the panel that
 * receives it.
 */
#include "client/game/view/login/ShowServerListDlg.h"

#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/login/ShowServerRender.h"
#include "client/sdk/HttpServerList.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"

namespace game::view::login {

using sdk::HttpServerList;

void ShowServerListDlg::init() {
    txt_des1->setText(getLangue("Recently_Logged_erver"));
    txt_des2->setText(getLangue("Server_List"));
    for (const auto& list : {list_login, list_server}) {
        // The layout is changed on a local copy, so nothing takes effect until setLayout hands it
        // back.
        engine::ListLayout layout = list->layout();
        layout.type = engine::LayoutType::TiledRows;
        layout.horizontalGap = 5;
        layout.verticalGap = 18;
        layout.useSquareTiles = false;
        layout.horizontalAlign = engine::HorizontalAlign::Left;
        layout.verticalAlign = engine::VerticalAlign::Top;
        list->setLayout(layout);
        list->setItemSize(ShowServerRender::WIDTH, ShowServerRender::HEIGHT);
        list->setItemRendererFactory([] { return std::make_shared<ShowServerRender>(); });
    }
    // Fixes the recent list in place; the full list keeps its own scroll policy.
    list_login->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_login->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    clickBackroundClose();
}

void ShowServerListDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addContextListener(HttpServerList::GET_SERVER_LIST_OK, delegate(&ShowServerListDlg::onListResult));
    addContextListener(HttpServerList::GET_SERVER_LIST_FAIL, delegate(&ShowServerListDlg::onListFail));
    addViewListener(list_login, "change", delegate(&ShowServerListDlg::onPick));
    addViewListener(list_server, "change", delegate(&ShowServerListDlg::onPick));
}

void ShowServerListDlg::show() {
    setToCenter();
    setY(y() - 30);
    HttpServerList::getInstance()->getServerList();
}

void ShowServerListDlg::onListResult(engine::Event&) {
    com::utils::ShowLoader::remove();
    // Reverses a copy, because SelectServerDlg::defaultServer walks the shared list from its back
    // and depends on its order.
    std::vector<HttpServerList::Server> all(HttpServerList::list_server.rbegin(),
                                            HttpServerList::list_server.rend());
    list_server->setDataProvider(engine::ListCollection::of(all));
    // The recent list is optional and may not be set yet; the view then gets an empty collection.
    list_login->setDataProvider(engine::ListCollection::of(
        HttpServerList::list_login ? *HttpServerList::list_login : std::vector<HttpServerList::Server>{}));
}

void ShowServerListDlg::onListFail(engine::Event&) {
    com::utils::ShowLoader::remove();
    close();
}

void ShowServerListDlg::onPick(engine::Event& e) {
    auto* list = dynamic_cast<engine::List*>(e.currentTarget());
    // A change event can also mean that nothing is selected; the negative index must not reach the
    // at call below.
    if (!list || list->selectedIndex() < 0) return;
    const auto* s = std::any_cast<HttpServerList::Server>(&list->dataProvider()->at(list->selectedIndex()));
    if (!s) return;
    // s points into the list's own data, so the server is sent before close can release it.
    com::view::ViewDispatcher::dispatch(SelectServerDlg::SELECTED_SERVER, *s);
    close();
}

}  // namespace game::view::login
