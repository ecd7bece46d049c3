/*
 * Starts real child processes through WinStartApp() and checks how they are found, run, stopped
 * and reaped, then checks DosSearchPath() by itself. The programs are mostly small shell scripts
 * in a temporary folder on the PATH. When one ends, the desktop's loop sends a message to the
 * notify window, whose procedure adds the handle and exit code to `ends`. A test therefore has to
 * run the loop before it looks there.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/dos.h"
#include "platform/shell.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_desktop.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

// Global because a window procedure has no access to the fixture; the constructor empties it for
// each test.
std::vector<std::pair<MPARAM, MPARAM>> ends;

MRESULT RecordEnds(HWND /*hwnd*/, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_APPTERMINATENOTIFY)
        ends.emplace_back(mp1, mp2);
    return 0;
}

class Programs : public testing::Test {
protected:
    Programs() : path_(std::getenv("PATH")) {
        ends.clear();
        WinCreateMsgQueue(hab, 0);
        WinRegisterClass(hab, "Ends", RecordEnds, 0, 0);
        notify = WinCreateWindow(HWND_DESKTOP, "Ends", nullptr, 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP,
                                 0, nullptr, nullptr);
        // The search has to get past a folder that does not exist and an empty entry. The old PATH
        // stays at the end for programs such as true.
        setenv("PATH", ("/nowhere::" + folder.Path() + ':' + path_).c_str(), true);
    }

    ~Programs() override {
        setenv("PATH", path_.c_str(), true);
        EXPECT_EQ(WinGetLastError(hab), ERR_NONE);
        // The result is -1 only if no child exists: 0 would mean one still runs, and a process id
        // that one was not reaped until now.
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is left";
    }

    std::string Install(const std::string& name, const std::string& text) const {
        fs::permissions(folder.Write(name, text), fs::perms::owner_all);
        return folder.Path(name);
    }

    HAPP Start(const char* name) const {
        PROGDETAILS details{};
        details.pszExecutable = name;
        return WinStartApp(notify, &details, nullptr, nullptr, SAF_STARTCHILDAPP);
    }

    TestDesktop desktop;
    TempFolder folder;
    HAB hab = WinInitialize(0);
    HWND notify;

private:
    std::string path_;
};

TEST_F(Programs, RunInTheirOwnFolderWithOurEnvironmentAndNoShell) {
    // A shell would split this name at the blank and the semicolon. The relative path of `said`
    // shows the working folder, and $# that no arguments arrive.
    Install("a b;c", "#!/bin/sh\necho $GREETING $# >said; exit 3");
    setenv("GREETING", "hello", true);
    const HAPP program = Start("a b;c.exe");
    EXPECT_TRUE(desktop.RunUntilProgramsEnd());
    EXPECT_THAT(ends, ElementsAre(Pair(program, 3)));
    EXPECT_EQ(folder.Read("said"), "hello 0\n");
}

TEST_F(Programs, AreLookedForBesideTheCallerFirst) {
    const std::string name = "neighbour-" + std::to_string(getpid());
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / name;
    Install(name, "#!/bin/sh\nexit 1");
    // The link beside the test program leads to exit code 2, the script of the same name on the
    // PATH to 1.
    fs::create_symlink(Install("other", "#!/bin/sh\nexit 2"), beside);
    const HAPP program = Start(name.c_str());
    desktop.RunUntilProgramsEnd();
    fs::remove(beside);
    EXPECT_THAT(ends, ElementsAre(Pair(program, 2)));
}

TEST_F(Programs, ThatCannotRunGiveNoHandle) {
    // This file may be executed but has no format the system can run, whereas `forbidden` lacks
    // the permission and counts as not found.
    Install("garbage", "no program");
    folder.Write("forbidden", "#!/bin/sh\n");
    const std::pair<const char*, ERRORID> cases[] = {
        {"missing.exe", ERR_NOT_FOUND}, {"forbidden", ERR_NOT_FOUND}, {".exe", ERR_NOT_FOUND},
        {"garbage", ERR_CANNOT_RUN},    {nullptr, ERR_BAD_ARGUMENT},
    };
    for (const auto& [name, error] : cases) {
        EXPECT_EQ(Start(name), NULLHANDLE);
        EXPECT_EQ(WinGetLastError(hab), error);
    }
}

TEST_F(Programs, CanBeStoppedWhileTheyRun) {
    // With exec, sleep takes the place of the shell, so the signal reaches it and no orphan stays
    // behind.
    const HAPP program = Start(Install("waits", "#!/bin/sh\nexec sleep 100").c_str());
    EXPECT_TRUE(WinTerminateApp(program));
    desktop.RunUntilProgramsEnd();
    EXPECT_THAT(ends, ElementsAre(Pair(program, 128 + SIGTERM)));
}

TEST_F(Programs, CannotBeStoppedOnceEndedWhetherOrNotThatWasNoticed) {
    const HAPP program = Start("true");
    siginfo_t info{};
    // WNOWAIT waits for the end but leaves the child unreaped, so the first attempt meets a
    // program that has ended unnoticed.
    waitid(P_ALL, 0, &info, WEXITED | WNOWAIT);
    EXPECT_FALSE(WinTerminateApp(program));
    desktop.RunUntilProgramsEnd();
    EXPECT_THAT(ends, ElementsAre(Pair(program, 0)));
    EXPECT_FALSE(WinTerminateApp(program));
    EXPECT_EQ(WinGetLastError(hab), ERR_BAD_HANDLE);
}

TEST_F(Programs, AreReapedWhenTheirWindowIsGone) {
    EXPECT_NE(Start("true"), NULLHANDLE);
    WinDestroyWindow(notify);
    EXPECT_TRUE(desktop.RunUntilProgramsEnd());
}

TEST(SearchPath, TriesTheCurrentFolderThenTheListInOrder) {
    const TempFolder here;
    const TempFolder first;
    const TempFolder second;
    here.Write("a", "");
    first.Write("a", "");
    first.Write("b", "");
    second.Write("b", "");
    fs::create_directory(first.Path("c"));
    second.Write("c", "");
    const std::string list = ':' + first.Path() + "::" + second.Path();
    setenv("FOLDERS", list.c_str(), true);
    const fs::path before = fs::current_path();
    fs::current_path(here.Path());

    constexpr ULONG kBoth = SEARCH_CUR_DIRECTORY | SEARCH_ENVIRONMENT;
    const auto search = [](ULONG flags, const char* path, const char* name,
                           std::size_t size = 256) {
        std::vector<char> result(size);
        const bool found = DosSearchPath(flags, path, name, result.data(), size) == DOS_OK;
        return std::string(found ? result.data() : "not found");
    };
    EXPECT_EQ(search(kBoth, "FOLDERS", "a"), fs::current_path() / "a");
    // Without SEARCH_ENVIRONMENT the argument is the list itself. Its empty entries do not mean
    // the current folder, or the `a` there would be found.
    EXPECT_EQ(search(0, list.c_str(), "a"), first.Path("a"));
    EXPECT_EQ(search(kBoth, "FOLDERS", "b"), first.Path("b"));
    EXPECT_EQ(search(kBoth, "FOLDERS", "c"), second.Path("c"));
    EXPECT_EQ(search(kBoth, "UNSET", "b"), "not found");
    // The buffer needs one byte more than the path has characters, for the closing zero.
    EXPECT_EQ(search(kBoth, "FOLDERS", "b", first.Path("b").size()), "not found");
    EXPECT_EQ(search(kBoth, "FOLDERS", "b", first.Path("b").size() + 1), first.Path("b"));
    fs::current_path(before);
}

} // namespace
