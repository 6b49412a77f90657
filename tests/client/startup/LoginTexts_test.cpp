// The login and registration dialogs show their texts whole with the demo language pack and the default
// font: no glyph cut at the edge of its field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "StartupFixture.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/game/view/login/UserLoginDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/ui/TextInput.h"

namespace startup_test {
namespace {

namespace fs = std::filesystem;

class LoginTexts : public Startup {
protected:
    void SetUp() override {
        Startup::SetUp();
        // The demo pack is read from the source tree instead of using kPack, because the widths
        // measured must be those of the texts players see.
        std::ifstream in(fs::path(GAME_SOURCE_DIR) / "content/demo/other/languagepack.xml");
        std::stringstream pack;
        pack << in.rdbuf();
        com::langue::Langue::initFromText(pack.str());
    }
    void TearDown() override {
        com::dialog::DialogMgr::instance()->closeAllDialog();
        // The texts are static, so the pack other tests expect is put back.
        com::langue::Langue::initFromText(kPack);
        Startup::TearDown();
    }
    // "name: what is cut" for every visible text field under `node` whose glyphs reach past its box.
    static void cutTexts(const engine::DisplayObject& node, const std::string& path, std::string& out) {
        // Returning here skips the children too, since nothing under a hidden node is drawn.
        if (!node.visible()) return;
        // Unnamed nodes appear as "-", so an unnamed child of a root named "a" reads "/a/-".
        const std::string here = path + "/" + (node.name().empty() ? "-" : node.name());
        if (auto* field = dynamic_cast<const engine::TextField*>(&node); field && !field->text().empty()) {
            for (const auto& line : field->layout().lines) {
                // A line without ink, such as one of spaces, has no extent to compare.
                if (line.inkRight <= line.inkLeft) continue;
                // Ink may touch the edge: in a box 100 wide, inkRight 100 passes and 101 is
                // reported. Each offending line adds an entry, so a field can appear more than
                // once.
                if (line.inkLeft < 0 || line.inkTop < 0 || line.inkRight > field->boxWidth() ||
                    line.inkBottom > field->boxHeight())
                    out += here + " \"" + field->text() + "\"\n";
            }
        }
        if (auto* box = dynamic_cast<const engine::DisplayObjectContainer*>(&node))
            for (int i = 0; i < box->numChildren(); ++i) cutTexts(*box->getChildAt(i), here, out);
    }
    std::string cutTexts(const engine::DisplayObject& root) {
        std::string out;
        cutTexts(root, "", out);
        return out;
    }
};

}  // namespace

TEST_F(LoginTexts, LongTextsShowWholeInTheirFields) {
    auto mgr = com::dialog::DialogMgr::instance();
    auto login = mgr->open<game::view::login::UserLoginDlg>();
    ASSERT_TRUE(login);
    EXPECT_EQ(cutTexts(*login), "");
    // Sets the message directly, so its fit is checked without a failed login.
    login->userTipTxt->setText(com::langue::Langue::getLangue("pswUserError"));
    login->userInput->setText("newbie@example.com");
    EXPECT_EQ(cutTexts(*login), "");
    login->userTipTxt->setText(com::langue::Langue::getLangue("userNotNull"));
    EXPECT_EQ(cutTexts(*login), "");
    login->close();

    auto reg = mgr->open<game::view::login::UserRegisterDlg>();
    ASSERT_TRUE(reg);
    reg->submit();  // every error shows now
    // Empty fields are skipped by the walk, so without this check the next line could pass with no
    // error text to measure.
    EXPECT_NE(reg->txt_error->text(), "");
    EXPECT_EQ(cutTexts(*reg), "");
    reg->input_user->setFocus();
    reg->input_user->setText("a.rather.long.name@example.com");
    EXPECT_EQ(cutTexts(*reg), "");
}

}  // namespace startup_test
