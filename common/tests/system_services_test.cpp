// Small system services: version comparison, blanks, compression, processes, the stopwatch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <zlib.h>

#include "common/KeyboardLayouts.h"
#include "common/ProgramLaunch.h"
#include "common/TStopWatch.h"
#include "common/TextCompression.h"
#include "common/TextEdits.h"
#include "common/VersionCompare.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/StringList.h"

namespace common {
namespace system_services_test {

// Checks small helpers by calling them with fixed inputs, and the process launchers by running
// real shell scripts. The launcher tests share a fixture that gives each test its own temporary
// folder and writes executable scripts into it. Launches that do not wait are observed from
// outside: the test polls for a file the script writes, and Children() counts through /proc what
// is still left of the processes started.
TEST(SystemHelpersTest, CompareVersionStrings) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Parts compare as numbers, so "1.10" is above "1.9". Absent and empty parts count as zero:
    // "1.2" equals "1.2.0", "1..3" equals "1.0.3", and "" equals "0".
    for (const Case& c :
         {Case{"1.0.0.363", "1.0.0.36", 1}, Case{"1.0.0.36", "1.0.0.363", -1},
          Case{"1.2", "1.2.0", 0}, Case{"1.2.0", "1.2", 0}, Case{"1.2.0.1", "1.2", 1},
          Case{"1.10", "1.9", 1}, Case{"1..3", "1.0.3", 0}, Case{"2.0.0.1", "10.0.0.0", -1},
          Case{"5.1.2.3", "5.1.2.3", 0}, Case{"", "0", 0}, Case{"", "1", -1}})
        EXPECT_EQ(CompareVersionStrings(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(SystemHelpersTest, RemoveAllSpacesKeepsOtherWhiteSpace) {
    EXPECT_EQ(RemoveAllSpaces("   "), "");
    EXPECT_EQ(RemoveAllSpaces("1 234.50"), "1234.50");
    // Just the blank between b and c goes; tab, carriage return and line feed stay.
    EXPECT_EQ(RemoveAllSpaces("a\tb c\r\n"), "a\tbc\r\n");
    std::string res = "old";
    // The result must replace "old", not be appended to it.
    RemoveAllSpaces(" Сума за плащане ", res);
    EXPECT_EQ(res, "Сумазаплащане");
}

// Unpacks a zlib stream of at most 4096 unpacked bytes; a longer one makes uncompress fail and the
// expectation with it. size goes in as the room available and comes back as the length written,
// hence the resize.
std::string Inflate(const std::string& z) {
    std::string out(4096, '\0');
    uLongf size = out.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                         reinterpret_cast<const Bytef*>(z.data()), z.size()),
              Z_OK);
    out.resize(size);
    return out;
}

TEST(SystemHelpersTest, CompressStringGivesTheZlibStreamOfTheWindows1251Bytes) {
    const std::string text = "<Фактура номер=\"1\">Сума 12.50</Фактура>";
    // The levels may give different bytes, so the test compares what they unpack to. zcNone must
    // still give a valid zlib stream.
    for (auto level : {zcNone, zcFastest, zcDefault, zcMax}) {
        std::string res;
        CompressString(text, level, res);
        EXPECT_EQ(Inflate(res), core::Utf8ToCp1251(text)) << level;
    }
    std::string res;
    // These characters have no place in Windows-1251, so the conversion must throw rather than
    // substitute something.
    EXPECT_THROW(CompressString("日本", zcMax, res), core::ConversionError);
}

TEST(SystemHelpersTest, ListKeyboardLayoutsLeavesAnEmptyList) {
    ui::StringList list;
    // An entry put in beforehand shows that the call empties the list.
    list.Add("old");
    ListKeyboardLayouts(list);
    EXPECT_EQ(list.Count(), 0);
}

class RunAndWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs at the same time out of each other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("pelva_run_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Script(const std::string& name, const std::string& body) {
        const auto path = dir_ / name;
        // The stream is a temporary, closed at the end of this statement. The script is therefore
        // complete and no longer open for writing when it is started.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path.string();
    }
    std::filesystem::path dir_;
};

TEST_F(RunAndWaitTest, MissingProgramReturnsFalse) {
    // 77 is a marker: a failed start must leave the caller's code as it was, both for a full path
    // and for a bare name.
    std::uint32_t code = 77;
    EXPECT_FALSE(RunAndWait((dir_ / "no-such-program").string(), "", code));
    EXPECT_FALSE(RunAndWait("pelva-no-such-program-on-path", "a b", code));
    EXPECT_EQ(code, 77u);
}

TEST_F(RunAndWaitTest, WaitsAndGivesTheExitCode) {
    const std::string out = (dir_ / "args.txt").string();
    // The script writes each argument in brackets on its own line to the file named by the first
    // one, then ends with 3.
    const std::string prog =
        Script("prog.sh", "for a in \"$@\"; do echo \"[$a]\"; done > \"$1\"; exit 3");
    std::uint32_t code = 0;
    ASSERT_TRUE(RunAndWait(prog, out + " \"two words\" $HOME;rm", code));
    EXPECT_EQ(code, 3u);
    std::ifstream in(out);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    // Arguments reach the program as they are written: no shell expands or runs anything.
    EXPECT_EQ(all, "[" + out + "]\n[two words]\n[$HOME;rm]\n");
}

TEST_F(RunAndWaitTest, ShellOpenFileStartsAProgramInTheGivenFolderWithoutWaiting) {
    const std::string prog = Script("open.sh", "pwd > \"$1\"");
    const auto work = dir_ / "work";
    std::filesystem::create_directories(work);
    // "where.txt" is relative, so it lands in the work folder only if the program was really
    // started there.
    ShellOpenFile(prog, "where.txt", work.string(), 1);
    const auto out = work / "where.txt";
    // The program runs on its own; give it up to five seconds to write its answer.
    std::error_code ec;
    // The shell creates the file before pwd writes to it, so existing is not enough and the size
    // is checked too.
    for (int i = 0;
         i < 500 && !(std::filesystem::exists(out, ec) && std::filesystem::file_size(out, ec) > 0);
         ++i)
        usleep(10000);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    // Both sides are resolved because the temporary folder may be reached through a symbolic link.
    EXPECT_EQ(std::filesystem::canonical(line), std::filesystem::canonical(work));
}

// The children of this process, running or ended with nobody having collected their status.
int Children() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(e.path() / "stat");
        std::string line;
        // Entries without a readable stat are passed over, as are processes that end between the
        // listing and the reading.
        if (!std::getline(in, line))
            continue;
        // pid (comm) state ppid ...: the name may hold blanks, so read after its last ")".
        const auto close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        // For "12 (a b) S 7" this reads " S 7": state S, parent 7.
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        long ppid = 0;
        rest >> state >> ppid;
        n += ppid == static_cast<long>(getpid());
    }
    return n;
}

TEST_F(RunAndWaitTest, AStartedProgramIsCollectedWhenItEnds) {
    const std::string out = (dir_ / "done.txt").string();
    const std::string prog = Script("quick.sh", "echo \"[$1]\" > \"$2\"");
    // The arguments come as a list, so "a b;c" must arrive as one without any quoting.
    ASSERT_TRUE(StartProgram(prog, {"a b;c", out}));
    EXPECT_FALSE(StartProgram((dir_ / "no-such-program").string(), {}));
    std::error_code ec;
    // The output can be there before the ended program is collected, so the loop waits for both.
    for (int i = 0; i < 500 && !(std::filesystem::exists(out, ec) &&
                                 std::filesystem::file_size(out, ec) > 0 && Children() == 0);
         ++i)
        usleep(10000);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "[a b;c]");
    EXPECT_EQ(Children(), 0);
}

TEST(StopWatchTest, CountsBetweenStartAndStop) {
    TStopWatch w;
    EXPECT_FALSE(w.IsRunning());
    EXPECT_TRUE(w.IsHighResolution());
    EXPECT_EQ(w.Frequency(), 1'000'000'000);
    w.Start();
    EXPECT_TRUE(w.IsRunning());
    usleep(2000);
    w.Stop();
    EXPECT_FALSE(w.IsRunning());
    // One tick is a nanosecond at this frequency, and usleep(2000) sleeps at least 2,000
    // microseconds, so 2,000,000 ticks is the floor.
    EXPECT_GE(w.ElapsedTicks(), 2'000'000);
    // Milliseconds are whole and cut off, not rounded: 2,700,000 ticks give 2.
    EXPECT_EQ(w.ElapsedMilliseconds(), w.ElapsedTicks() * 1000 / w.Frequency());
    EXPECT_TRUE(w.Elapsed().starts_with("0 days, 00:00:00.")) << w.Elapsed();
    TStopWatch started(true);
    EXPECT_TRUE(started.IsRunning());
}

} // namespace system_services_test
} // namespace common
