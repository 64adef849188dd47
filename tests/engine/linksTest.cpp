/*
 * Checks which links may be opened, how text is encoded for a URL, and how the opener program is
 * started, what it inherits and when it is reaped. The opener tests put a shell script named
 * xdg-open into a scratch folder at the front of PATH, so LinkOpener runs that instead of a
 * browser. Two of them read the script's output from a named pipe, which also makes the test wait
 * for it.
 */
#include <array>
#include <chrono>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/scratchFolder.h"
#include "engine/net/links.h"
#include "support/environment.h"

namespace engine {
namespace {

TEST(Links, OnlyWebAndStoreLinksPass) {
    for (const char* url : {"http://a.test", "HTTPS://a.test/?q=é", "market://details?id=a", "amzn://apps/android?p=a",
                            "itms-apps://a.test/app"}) {
        EXPECT_TRUE(isWebOrStoreLink(url)) << url;
    }
    for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:alert(1)", "--help", " http://a.test",
                            "httpx://a.test", "http://a.test/\nb", "http://a.test/\x7f"}) {
        EXPECT_FALSE(isWebOrStoreLink(url)) << url;
    }
    // Built as a std::string so that the zero byte is counted; a plain literal would end before
    // it.
    EXPECT_FALSE(isWebOrStoreLink(std::string("http://a.test/") + '\0'));
}

TEST(Links, EncodingLeavesNothingThatMeansSomethingInAUrl) {
    // The é is two bytes in UTF-8, C3 and A9, and each is escaped on its own.
    EXPECT_EQ(urlEncode("Az09-._~ &=/\né"), "Az09-._~%20%26%3D%2F%0A%C3%A9");
}

TEST(Links, TheOpenerGetsTheLinkUntouchedByAnyShell) {
    const ScratchFolder folder;
    const support::EnvironmentVariable path("PATH", folder.path());
    const std::string link = "https://a.test/?a=$(echo b);c&d='e f'";
    LinkOpener opener;
    EXPECT_FALSE(opener.open(link)) << "there is no opener yet";

    // Reading from a pipe waits for the opener to write to it.
    const std::filesystem::path pipe = folder.path() / "opened";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    // Writes the number of arguments and the first one, so a link split or expanded by a shell
    // would show. Streaming a path also puts it in quotes, which suits the script.
    std::ofstream(folder.path() / "xdg-open") << "#!/bin/sh\necho \"$# $1\" > " << pipe << "\n";
    permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);

    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    ASSERT_TRUE(opener.open(link));
    std::string opened;
    std::getline(std::ifstream(pipe), opened);
    EXPECT_EQ(opened, "1 " + link);
}

TEST(Links, TheOpenerInheritsOnlyStandardInputOutputAndError) {
    const ScratchFolder folder;
    const support::EnvironmentVariable path("PATH", folder.path().string() + ":/usr/bin:/bin");
    const std::filesystem::path pipe = folder.path() / "descriptors";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    // Each descriptor that the opener has, and what it leads to. Its own look into the folder is one of them.
    std::ofstream(folder.path() / "xdg-open") << "#!/bin/sh\nexec ls -l /proc/self/fd > " << pipe << "\n";
    permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);

    // What the game holds open, as if it forgot to mark them to close: a file, and a connection.
    const std::filesystem::path font = folder.path() / "font";
    std::ofstream(font) << "glyphs";
    // Opened without O_CLOEXEC, so it would pass through exec unless the opener closes it; the
    // socket pair is made the same way.
    const int file = ::open(font.c_str(), O_RDONLY);
    std::array<int, 2> connection{};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, connection.data()), 0);

    ASSERT_TRUE(LinkOpener().open("https://a.test/"));
    std::ifstream listing(pipe);
    std::vector<std::string> inherited;
    for (std::string line; std::getline(listing, line);) {
        // "lr-x------ 1 ann ann 64 Jan  3 10:40 3 -> /proc/1234/fd"
        const auto arrow = line.find(" -> ");
        if (arrow == std::string::npos) continue;
        // The number is the word just before the arrow: in the line above, rfind stops at the
        // space before 3, and the word after it is read as 3.
        const int descriptor = std::stoi(line.substr(line.rfind(' ', arrow - 1) + 1));
        const std::string leadsTo = line.substr(arrow + 4);
        if (descriptor > STDERR_FILENO && !leadsTo.starts_with("/proc/")) inherited.push_back(leadsTo);
    }
    for (const int each : {file, connection[0], connection[1]}) ::close(each);
    EXPECT_THAT(inherited, testing::IsEmpty());
}

/// Whether the process has ended and waits to be reaped.
bool hasEnded(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/stat", process));
    std::string number;
    std::string name;
    char state = 0;
    // The line begins like "1234 (xdg-open) Z". For a process already reaped the file is gone,
    // state stays 0 and the answer is false.
    status >> number >> name >> state;
    return state == 'Z';
}

TEST(Links, AnOpenerThatHasEndedIsReapedAtTheNextLinkAndOneThatRunsIsKept) {
    const ScratchFolder folder;
    const support::EnvironmentVariable path("PATH", folder.path().string() + ":/usr/bin:/bin");
    // Ends at once for any link but /stay, for which exec turns the same process into sleep, so
    // its process id stays valid.
    std::ofstream(folder.path() / "xdg-open") << "#!/bin/sh\n[ \"$1\" = https://a.test/stay ] && exec sleep 60\n";
    permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);

    LinkOpener opener;
    ASSERT_TRUE(opener.open("https://a.test/end"));
    const pid_t ended = opener.running().at(0);
    for (int tries = 0; tries < 500 && !hasEnded(ended); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(hasEnded(ended));

    ASSERT_TRUE(opener.open("https://a.test/stay"));
    ASSERT_EQ(opener.running().size(), 1);
    const pid_t staying = opener.running().at(0);
    // waitpid gives -1 for a child that has been reaped, and would give its id for one still
    // waiting.
    EXPECT_EQ(waitpid(ended, nullptr, WNOHANG), -1) << "reaped already";
    EXPECT_FALSE(hasEnded(staying));
    ::kill(staying, SIGKILL);
    EXPECT_EQ(waitpid(staying, nullptr, 0), staying);
}

}  // namespace
}  // namespace engine
