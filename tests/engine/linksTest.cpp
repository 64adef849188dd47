#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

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
    EXPECT_FALSE(isWebOrStoreLink(std::string("http://a.test/") + '\0'));
}

TEST(Links, EncodingLeavesNothingThatMeansSomethingInAUrl) {
    EXPECT_EQ(urlEncode("Az09-._~ &=/\né"), "Az09-._~%20%26%3D%2F%0A%C3%A9");
}

TEST(Links, TheOpenerGetsTheLinkUntouchedByAnyShell) {
    const ScratchFolder folder;
    const support::EnvironmentVariable path("PATH", folder.path());
    const std::string link = "https://a.test/?a=$(echo b);c&d='e f'";
    EXPECT_FALSE(openInBrowser(link)) << "there is no opener yet";

    // Reading from a pipe waits for the opener to write to it.
    const std::filesystem::path pipe = folder.path() / "opened";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    std::ofstream(folder.path() / "xdg-open") << "#!/bin/sh\necho \"$# $1\" > " << pipe << "\n";
    permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);

    EXPECT_FALSE(openInBrowser("file:///etc/passwd"));
    ASSERT_TRUE(openInBrowser(link));
    std::string opened;
    std::getline(std::ifstream(pipe), opened);
    EXPECT_EQ(opened, "1 " + link);
}

}  // namespace
}  // namespace engine
