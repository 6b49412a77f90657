/*
 * Checks which server the selection dialog picks by default and how its list of recent servers is
 * built. The tests put their servers through servers(), which fills the static lists of
 * HttpServerList by way of the real parser, and then compare sids. Those lists outlive a test, so
 * servers() also drops the recent list.
 */
#include <gtest/gtest.h>

#include "client/game/view/login/SelectServerDlg.h"
#include "client/sdk/HttpServerList.h"

using game::view::login::SelectServerDlg;
using sdk::HttpServerList;

namespace {

void servers(const std::vector<std::pair<int, int>>& sidStatus) {
    std::string reply;
    for (auto [sid, status] : sidStatus)
        reply += "S" + std::to_string(sid) + "|" + std::to_string(sid) + "|127.0.0.1|8100|" +
                 std::to_string(status) + "|\n";
    HttpServerList::list_server = HttpServerList::parseServerList(reply);
    HttpServerList::list_login.reset();
}

std::vector<int> sids(const std::vector<HttpServerList::Server>& list) {
    std::vector<int> out;
    for (const auto& s : list) out.push_back(s->sid);
    return out;
}

}  // namespace

TEST(ServerSelection, DefaultIsTheHighestServerNotClosedOrAboutToOpen) {
    // Sids 5 and 4 are passed over for their statuses 5 and 3, so sid 3 with status 0 wins.
    servers({{1, 2}, {2, 4}, {3, 0}, {4, 3}, {5, 5}});
    auto s = SelectServerDlg::defaultServer();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sid, 3);
    servers({{1, 3}, {2, 5}});
    EXPECT_EQ(SelectServerDlg::defaultServer(), nullptr);
    servers({});
    EXPECT_EQ(SelectServerDlg::defaultServer(), nullptr);
}

TEST(ServerSelection, RecentServersComeFromStoredIdsThatStillExist) {
    servers({{1, 2}, {3, 2}, {5, 2}});
    // 7 is not in the list and the second 3 is a repeat, which leaves 3 and 1 in stored order.
    HttpServerList::list_login = SelectServerDlg::buildRecent({7, 3, 3, 1});
    EXPECT_EQ(sids(*HttpServerList::list_login), (std::vector<int>{3, 1}));
    // Sid 5 is higher and has the same status, yet the default comes from the recent list.
    auto s = SelectServerDlg::defaultServer();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sid, 3);
}

TEST(ServerSelection, RecentListKeepsThreeNewestWithoutRepeats) {
    servers({{1, 2}, {2, 2}, {3, 2}, {4, 2}});
    for (int sid : {1, 2, 3, 4}) SelectServerDlg::pushRecent(HttpServerList::findServer(sid));
    EXPECT_EQ(sids(*HttpServerList::list_login), (std::vector<int>{4, 3, 2}));
    // A server already listed moves to the front instead of pushing out the oldest.
    SelectServerDlg::pushRecent(HttpServerList::findServer(2));
    EXPECT_EQ(sids(*HttpServerList::list_login), (std::vector<int>{2, 4, 3}));
    HttpServerList::list_login.reset();
}
