/*
 * Drives the server list request and the version check of HttpServerList against a loopback web
 * server, and tests the reply parser and the row that shows one server. Outcomes arrive as view
 * events that the fixture records as "type:data": 4_1 for success and 4_2 for failure, with 1 for
 * the list and 2 for the version check. Two clocks are moved apart from each other: waitFor polls
 * the sockets in real time, and the juggler is advanced by hand to reach the time-outs.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "StartupFixture.h"
#include "client/game/view/login/ShowServerRender.h"
#include "client/sdk/HttpServerList.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

using namespace startup_test;
using sdk::HttpServerList;

TEST_F(Startup, AServerRowShowsItsNameAndOnlyTheMarkOfItsStatus) {
    struct Case {
        int status;
        bool isNew, hot, afterOpen;
    };
    // One row serves the whole loop, so a mark left visible by the previous status would fail the
    // next case.
    game::view::login::ShowServerRender row;
    for (const Case c :
         {Case{4, true, false, false}, Case{2, false, true, false}, Case{5, false, false, true},
          Case{3, false, false, false}, Case{0, false, false, false}}) {
        auto server = std::make_shared<sdk::ServerInfoData>();
        server->name = "S" + std::to_string(c.status);
        server->status = c.status;
        row.setData(server);
        EXPECT_EQ(row.txt_name->text(), server->name);
        EXPECT_EQ(row.tag_new->visible(), c.isNew) << c.status;
        EXPECT_EQ(row.tag_hot->visible(), c.hot) << c.status;
        EXPECT_EQ(row.tag_afterOpen->visible(), c.afterOpen) << c.status;
    }
}

// A line counts when it has exactly six fields, so the lines with five and seven and the blank one
// are dropped. Fields that are not numbers read as 0, which is why "Letters" sorts first. The
// order is numeric: 9, 10, 100, where a text sort would put 9 last.
TEST(ServerListParsing, KeepsSixFieldLinesSortedBySid) {
    const std::string reply =
        "Ten|10|10.0.0.10|8100|2|hot\n"
        "Five fields|5|10.0.0.5|8100|4\n"
        "Seven|7|10.0.0.7|8100|4|new|extra\n"
        "Nine|9|10.0.0.9|8101|4|\r\n"
        "\n"
        "Hundred|100|10.0.0.100|8102|5|soon\n"
        "Letters|abc|10.0.0.1|port|st|x";
    const auto list = HttpServerList::parseServerList(reply);
    struct Case {
        std::string name;
        int sid, port, status;
        std::string des;
    };
    // Lines are cut at the newline alone, so the carriage return of "Nine" stays and fills its
    // sixth field.
    const std::vector<Case> want{{"Letters", 0, 0, 0, "x"},
                                 {"Nine", 9, 8101, 4, "\r"},
                                 {"Ten", 10, 8100, 2, "hot"},
                                 {"Hundred", 100, 8102, 5, "soon"}};
    // Must stop the test on a mismatch, since the loop indexes list by the size of want.
    ASSERT_EQ(list.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(list[i]->name, want[i].name) << i;
        EXPECT_EQ(list[i]->sid, want[i].sid) << i;
        EXPECT_EQ(list[i]->port, want[i].port) << i;
        EXPECT_EQ(list[i]->status, want[i].status) << i;
        EXPECT_EQ(list[i]->des, want[i].des) << i;
    }
    EXPECT_TRUE(HttpServerList::parseServerList("no servers today").empty());
}

TEST_F(Startup, ServerListArrivesOverHttpWithVersionAndDevice) {
    std::string query;
    web.server().Get("/ctrl/servers.php", [&](const httplib::Request& req, httplib::Response& res) {
        query = req.get_param_value("v") + "," + req.get_param_value("p");
        // Sent in the order 2, 1 so that finding "A" at index 0 shows the list was sorted on
        // arrival.
        res.set_content("B|2|127.0.0.1|8100|2|\nA|1|127.0.0.1|8101|4|", "text/plain");
    });
    HttpServerList::getInstance()->getServerList();
    // The request has been sent but no socket polled yet, so the busy indicator must already be
    // up.
    EXPECT_TRUE(com::utils::ShowLoader::isShown());
    ASSERT_TRUE(waitFor([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"4_1:1"});
    EXPECT_EQ(query, HttpServerList::appVersion + ",a_gen");
    ASSERT_EQ(HttpServerList::list_server.size(), 2u);
    EXPECT_EQ(HttpServerList::list_server[0]->name, "A");
    // A request that has had its reply no longer counts as open.
    EXPECT_EQ(HttpServerList::openRequest(), nullptr);
}

TEST_F(Startup, ServerListTimesOutAfterFifteenSecondsAndALateReplyChangesNothing) {
    // Holds the reply back on the server's side until the time-out has been checked; atomic
    // because the handler does not run on the test's thread.
    std::atomic<bool> release{false};
    web.server().Get("/ctrl/servers.php", [&](const httplib::Request&, httplib::Response& res) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.set_content("A|1|127.0.0.1|8100|2|", "text/plain");
    });
    HttpServerList::getInstance()->getServerList();
    // Moves the time-out clock without polling sockets. 14.9 stays below the limit of 15 seconds,
    // and the further 0.2 makes 15.1 and crosses it.
    app().juggler().advanceTime(14.9);
    EXPECT_TRUE(events.empty());
    app().juggler().advanceTime(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"4_2:1"});
    EXPECT_FALSE(com::utils::ShowLoader::isShown());
    EXPECT_EQ(tipText(), "Connection timed out");
    // Without this the handler would loop for ever.
    release = true;
    auto& http = *game::utils::LoaderManger::http();
    // The HTTP exchange has to be over before the checks below mean anything; earlier, an
    // unchanged event list would only show that the reply had not come yet.
    ASSERT_TRUE(waitFor([&] { return http.openRequests() == 0; }));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(HttpServerList::list_server.empty());
}

TEST_F(Startup, ARefusedConnectionFailsAtOnceWithTheTimeOutTip) {
    // A port nobody listens on: bound, then closed again.
    std::string address;
    {
        shelltest::HttpServer closed;
        address = closed.base() + "ctrl/servers.php";
    }
    HttpServerList::ServerListAddress = address;
    HttpServerList::getInstance()->getServerList();
    // The juggler is never advanced here, so the failure comes from the refused connection and not
    // from the 15 second limit, though event and tip are the same.
    ASSERT_TRUE(waitFor([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"4_2:1"});
    EXPECT_EQ(tipText(), "Connection timed out");
    EXPECT_FALSE(com::utils::ShowLoader::isShown());
}

TEST_F(Startup, VersionCheckRepliesMapToTheirResults) {
    struct Case {
        std::string reply;
        bool checkUpdate;
        std::vector<std::string> events;
        std::string tip;
    };
    // With checkUpdate off, an update_game reply passes like "ok" and its second field is ignored.
    // A close reply fails and shows the text after the bar as the tip.
    const std::vector<Case> cases{
        {"ok", false, {"4_1:2"}, ""},
        {"close|Server under maintenance", false, {"4_2:2"}, "Server under maintenance"},
        {"update_game|market://details", false, {"4_1:2"}, ""},
    };
    std::string reply, sid;
    // Registered once for all cases: it reads reply by reference, so each pass sets the text
    // before it sends its request.
    web.server().Get("/ctrl/check.php", [&](const httplib::Request& req, httplib::Response& res) {
        sid = req.get_param_value("s");
        res.set_content(reply, "text/plain");
    });
    game::common::Constants::SID = 7;
    for (const auto& c : cases) {
        events.clear();
        // The tip object is kept for the process. Left on the stage, the text of the close case
        // would still be read in the update_game case, which expects none.
        if (auto tip = com::utils::RollTips::tips()) tip->removeFromParent();
        reply = c.reply;
        game::common::Config::checkUpdate = c.checkUpdate;
        HttpServerList::getInstance()->checkLoginStatus();
        ASSERT_TRUE(waitFor([&] { return !events.empty(); })) << c.reply;
        EXPECT_EQ(events, c.events) << c.reply;
        EXPECT_EQ(tipText(), c.tip) << c.reply;
        EXPECT_EQ(sid, "7");
    }
}

TEST_F(Startup, VersionCheckErrorShowsTheTextAndItsOkReloadsTheList) {
    int listRequests = 0;
    web.server().Get("/ctrl/check.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("error|Your client is too old", "text/plain");
    });
    web.server().Get("/ctrl/servers.php", [&](const httplib::Request&, httplib::Response& res) {
        ++listRequests;
        res.set_content("A|1|127.0.0.1|8100|2|", "text/plain");
    });
    std::string shown;
    std::function<void()> ok;
    // Takes the place of the message box and keeps its OK callback, so the test decides when the
    // button is pressed.
    HttpServerList::hooks.showMessage = [&](const std::string& text, std::function<void()> onOk) {
        shown = text;
        ok = std::move(onOk);
    };
    // An empty but present recent list, so that its removal by OK can be seen.
    HttpServerList::list_login.emplace();
    HttpServerList::getInstance()->checkLoginStatus();
    ASSERT_TRUE(waitFor([&] { return !shown.empty(); }));
    EXPECT_EQ(shown, "Your client is too old");
    EXPECT_TRUE(events.empty());
    // The version check is finished as soon as the message shows; it does not wait for OK, and no
    // event has told the views of a result.
    EXPECT_EQ(HttpServerList::openRequest(), nullptr);
    ASSERT_TRUE(ok);
    ok();
    EXPECT_FALSE(HttpServerList::list_login.has_value());
    ASSERT_TRUE(waitFor([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"4_1:1"});
    EXPECT_EQ(listRequests, 1);
}

TEST_F(Startup, UpdateDemandOnAGoogleBuildOpensTheStorePageOnOk) {
    web.server().Get("/ctrl/check.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("update_game|com.korvaa.lufien.google", "text/plain");
    });
    // The switch that turns an update_game reply from a pass into a demand to update.
    game::common::Config::checkUpdate = true;
    std::string shown;
    std::function<void()> ok;
    HttpServerList::hooks.showMessage = [&](const std::string& text, std::function<void()> onOk) {
        shown = text;
        ok = std::move(onOk);
    };
    HttpServerList::getInstance()->checkLoginStatus();
    ASSERT_TRUE(waitFor([&] { return !shown.empty(); }));
    EXPECT_EQ(shown, "A new version is out");
    EXPECT_TRUE(events.empty());
    // The event is sent within the callback, so no polling is needed. Its data is the second field
    // of the reply.
    ok();
    EXPECT_EQ(events, std::vector<std::string>{"6:com.korvaa.lufien.google"});
}

// Calls onError directly and never polls a socket, so the reply set up here plays no part. An
// error that brings data is ignored during the first ten seconds of a request, while one without
// data fails it at once.
TEST_F(Startup, ErrorCallbacksFailOnlyWithoutDataOrAfterTenSeconds) {
    double now = 1000;
    HttpServerList::hooks.now = [&] { return now; };
    web.server().Get("/ctrl/check.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("maintenance", "text/plain");
    });
    auto request = HttpServerList::getInstance();
    request->checkLoginStatus();
    now += 3000;
    request->onError(std::string("partial"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(request->isOpen());
    // The clock counts milliseconds: 12000 have passed since the check began but 9000 since the
    // last error, so the limit runs from the start of the request.
    now += 9000;
    request->onError(std::string("partial"));
    EXPECT_EQ(events, std::vector<std::string>{"4_2:2"});
    // A request that has failed ignores a reply that comes later, so views get one result per
    // request.
    request->onCheckReply("ok");
    EXPECT_EQ(events.size(), 1u);

    events.clear();
    auto second = HttpServerList::getInstance();
    EXPECT_NE(second, request);
    second->checkLoginStatus();
    second->onError(std::nullopt);
    EXPECT_EQ(events, std::vector<std::string>{"4_2:2"});
}

TEST_F(Startup, AnUnknownVersionReplyWaitsForTheTwentySecondTimeOut) {
    web.server().Get("/ctrl/check.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("maintenance", "text/plain");
    });
    HttpServerList::getInstance()->checkLoginStatus();
    auto& http = *game::utils::LoaderManger::http();
    // Waits until the reply has been taken in, so that the empty event list shows it was ignored
    // and not merely late.
    ASSERT_TRUE(waitFor([&] { return http.openRequests() == 0; }));
    EXPECT_TRUE(events.empty());
    // 19.9 is just short of the limit; the next 0.2 makes 20.1 and fails the check.
    app().juggler().advanceTime(19.9);
    EXPECT_TRUE(events.empty());
    app().juggler().advanceTime(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"4_2:2"});
}
