/*
 * Runs the built protocol-dump tool through the shell and compares its printed text and exit code.
 * The tests go through dump(), which merges stderr into stdout, so error messages and decoded
 * fields are looked up in the same string. They cover nested lists, requests against replies,
 * trailing bytes, hidden passwords and rejected input.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct ToolRun {
    // The exit code, or -1 when the pipe could not be opened or the tool did not end by a normal
    // exit.
    int status;
    std::string output;  // stdout and stderr
};

// Runs the built tool with the arguments (already quoted for the shell).
ToolRun dump(const std::string& args) {
    const std::string command = std::string(GAME_BINARY_DIR) + "/bin/protocol-dump " + args + " 2>&1";
    ToolRun run{-1, {}};
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) run.output.append(buf.data(), n);
    // Called after the output has been read to its end. The result is a wait status, not an exit
    // code, so it has to be taken apart: an exit with code 2 gives 2, an end by a signal gives -1.
    int raw = pclose(p);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace

TEST(ProtocolDump, PrintsClassAndFieldsWithNestedListsIndented) {
    // Blanks between bytes are allowed. 0002 is the count of ids; the first entry is id 7, one
    // condition (10, 100) and state 0, the second is id 8, no conditions and state 1. That makes 2
    // + 15 + 7 = 24 bytes.
    ToolRun r = dump("36005 '0002 00000007 0001 0000000A 00000064 00' '00000008 0000 01'");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output,
              "SInitTask 36005 reply, 24 bytes\n"
              "  ids (list of TaskInfo, 2)\n"
              "    [0] TaskInfo\n"
              "      id (i32): 7\n"
              "      num (list of TaskPlan, 1)\n"
              "        [0] TaskPlan\n"
              "          type (i32): 10\n"
              "          number (i32): 100\n"
              "      state (u8): 0\n"
              "    [1] TaskInfo\n"
              "      id (i32): 8\n"
              "      num (list of TaskPlan, 0)\n"
              "      state (u8): 1\n");
}

TEST(ProtocolDump, DecodesRequestsOnRequestAndNotesTrailingBytes) {
    // The same number names a request and a reply, and --request picks the first. The digits may
    // be spread over several arguments: 01 is the type, 0003 the text length, 616263 the text.
    ToolRun request = dump("--request 27010 01000361 6263");
    ASSERT_EQ(request.status, 0) << request.output;
    EXPECT_EQ(request.output,
              "CChatSend 27010 request, 6 bytes\n"
              "  type (u8): 1\n"
              "  content (text, 3 bytes): \"abc\"\n");

    // The reply has one field of one byte, so 07 is left over. That is noted in the output but is
    // no error.
    ToolRun reply = dump("27010 0007");
    ASSERT_EQ(reply.status, 0) << reply.output;
    EXPECT_EQ(reply.output,
              "SChatSend 27010 reply, 2 bytes\n"
              "  code (u8): 0\n"
              "(1 bytes after the last field, ignored)\n");

    ToolRun push = dump("35001 01");
    EXPECT_EQ(push.output, "SVipSend 35001 push, 1 bytes\n  code (u8): 1\n");
    // The bytes 707731 are the password text. Its length may be printed, the text itself must not
    // appear anywhere in the output.
    ToolRun login = dump("--request 11000 '01 00000000 0001 0000 0001 61 0003 707731 0000'");
    ASSERT_EQ(login.status, 0) << login.output;
    EXPECT_NE(login.output.find("  password (text, 3 bytes): (hidden)\n"), std::string::npos) << login.output;
    EXPECT_EQ(login.output.find("pw1"), std::string::npos) << login.output;
    // List entries are read as signed numbers, so FFFFFFFF prints as -1.
    ToolRun numbers = dump("25046 0002 FFFFFFFF 00000003");
    EXPECT_NE(numbers.output.find("  doubleids (list of i32, 2): [-1, 3]\n"), std::string::npos)
        << numbers.output;
}

TEST(ProtocolDump, BadInputExitsWithCode2AndSaysWhy) {
    struct Case {
        std::string args;
        std::string says;
    };
    // A payload that ends early must name the field that could not be read: '0001 00000007 0001'
    // announces one condition and stops, so TaskPlan.type is the first field without bytes. The
    // other cases are bad digits, unknown numbers, a command without a request class and a call
    // without arguments.
    for (const auto& c :
         {Case{"36005 0G", "'G'"}, Case{"36005 000", "odd number"}, Case{"36005 '0 0'", "split"},
          Case{"22002 00000001", "SBattle.currentCheckPoint"},
          Case{"36005 '0001 00000007 0001'", "TaskPlan.type"}, Case{"12000 00", "12000"},
          Case{"--request 36001 ''", "no request class"}, Case{"abc 00", "'abc'"}, Case{"", "usage"}}) {
        ToolRun r = dump(c.args);
        EXPECT_EQ(r.status, 2) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
    }
}
