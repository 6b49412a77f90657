#include "app/LayoutCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/DisplayDump.h"
#include "app/GameSession.h"
#include "app/LayoutAllowed.h"
#include "app/RegisteredViews.h"
#include "client/com/dialog/DialogMgr.h"

namespace fs = std::filesystem;

namespace {

// A dialog laid out by hand to break each rule once.
std::string faultyDump() {
    return "stage Stage x=0 y=0 w=960 h=640\n"
           "  layerPanel Sprite x=0 y=0 w=960 h=640 box=0,0,960,640\n"
           "    Dlg Sprite x=0 y=0 w=990 h=400 box=0,0,990,400\n"
           "      btn_close Button x=940 y=0 w=50 h=50 box=940,0,50,50 control\n"
           "      btn_wide Button x=100 y=200 w=80 h=30 box=100,200,80,30 control\n"
           "        - TextField x=0 y=0 w=120 h=30 text=\"Mercenaries\" box=100,200,120,30 "
           "inkbox=102,205,110,20\n"
           "      txt_a TextField x=0 y=0 w=200 h=30 text=\"one\" box=300,300,200,30 inkbox=300,300,60,20\n"
           "      txt_b TextField x=0 y=0 w=200 h=30 text=\"two\" box=320,305,200,30 inkbox=320,305,60,20\n"
           "      badge Image x=0 y=0 w=18 h=18 box=300,300,18,18\n"
           "      txt_off TextField x=0 y=0 w=200 h=30 text=\"off\" box=320,305,200,30 "
           "inkbox=320,305,60,20 hidden\n"
           "      list Sprite x=0 y=0 w=100 h=100 box=500,500,100,100 clip=500,500,100,100\n"
           "        btn_far Button x=0 y=0 w=50 h=50 box=500,700,50,50 control\n"
           "      title TextField x=0 y=0 w=200 h=30 text=\"Sweep\" box=380,10,200,30 "
           "inkbox=380,12,120,24\n";
}

}  // namespace

// The check finds each kind of fault, names the view and the object, and keeps quiet about what is
// hidden or clipped away.
TEST(LayoutCheck, NamesEachFaultOfAHandMadeDialog) {
    layoutcheck::Check check("Dlg", {});
    const auto found = check.run(faultyDump(), layoutcheck::Box{306, 5, 348, 40});
    auto has = [&](const std::string& what) {
        return std::any_of(found.begin(), found.end(),
                           [&](const std::string& f) { return f.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(has("Dlg: stage/layerPanel/Dlg/btn_close [stage]"));
    EXPECT_TRUE(has("btn_wide/TextField [button] \"Mercenaries\""));
    EXPECT_TRUE(has("Dlg/txt_a [overlap] \"one\" and \"two\""));
    EXPECT_TRUE(has("Dlg/title [bar]"));
    EXPECT_TRUE(has("Dlg/txt_a [covered] \"one\" is under stage/layerPanel/Dlg/badge"));
    EXPECT_FALSE(has("txt_off"));
    EXPECT_FALSE(has("btn_far"));
    EXPECT_EQ(found.size(), 5u) << ::testing::PrintToString(found);

    layoutcheck::Check allowing("Dlg", {{"Dlg", "/btn_close", "stage", "test"}});
    const auto rest = allowing.run(faultyDump(), layoutcheck::Box{306, 5, 348, 40});
    EXPECT_EQ(rest.size(), 4u);
}

// Every registered view, opened on the real start-up wiring with the demo assets, passes the check.
TEST(LayoutCheck, EveryRegisteredView) {
    const fs::path assets = fs::path(GAME_BINARY_DIR) / "assets";
    if (!fs::exists(assets / "other/languagepack.xml")) GTEST_SKIP() << "demo assets not built";
    const fs::path storage = fs::temp_directory_path() / ("layout_test_" + std::to_string(::getpid()));
    app::RegisteredViews views;
    app::GameSession session(app::CommandLine::parse({"--headless", "--view", "UserRegisterDlg", "--assets",
                                                      assets.string(), "--storage", storage.string()},
                                                     {GAME_BINARY_DIR "/bin", std::nullopt, "/nonexistent"}));
    auto driver = session.driver();
    for (int i = 0; i < 24 * 30 && !session.viewOpen(); ++i) driver.frame();
    ASSERT_TRUE(session.viewOpen());

    // The town's money bar stands above every dialog opened over the town. The views open in name order,
    // as the start-up test opens them, so the town comes after the dialogs that ask the server at opening.
    std::optional<layoutcheck::Box> bar;
    std::vector<std::pair<std::string, std::string>> dumps;
    for (const std::string& name : views.names()) {
        com::dialog::DialogMgr::instance()->closeAllDialog();
        auto view = views.open(name);
        // Half a second: the opening tweens have ended.
        for (int i = 0; i < 12; ++i) driver.frame();
        if (!view->stage()) continue;  // closed itself (the server list: there is no server)
        dumps.emplace_back(name, app::DisplayDump::tree(*view, true));
        if (name == "CityFace")
            for (const auto& n : layoutcheck::parse(app::DisplayDump::tree(session.app().stage(), true)))
                if (n.name == "moneyBar") bar = n.box;
    }
    ASSERT_TRUE(bar);
    std::vector<std::string> findings;
    for (const auto& [name, dump] : dumps) {
        layoutcheck::Check check(name, layoutcheck::allowed());
        for (auto& f : check.run(dump, bar, views.kind(name) == "dialog")) findings.push_back(f);
    }
    for (const auto& f : findings) ADD_FAILURE() << f;
    fs::remove_all(storage);
}
