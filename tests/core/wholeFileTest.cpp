/*
 * Checks how whole files are read, replaced, set aside and cleared of drafts, on real files in a
 * folder made for each case. A write is expected to fill a draft, flush it, rename it over the old
 * file and flush the folder, so that a reader finds either the old bytes or the new. Links are
 * followed to the file they lead to and stay links. Some tests hand in a DiskCalls with a few
 * calls replaced, to watch the order of the steps or to refuse them.
 */
#include <chrono>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/wholeFile.h"
#include "support/playerFiles.h"

namespace core {
namespace {

using testing::ElementsAre;

// Tells a flush of the folder from a flush of the file by the descriptor alone. A descriptor that
// cannot be examined counts as no folder.
bool isFolder(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

TEST(WholeFile, KeepsTheOldBytesUntilTheNewOnesAreFlushedAndThenFlushesTheFolder) {
    support::PlayerFiles files;
    files.write("save", "old");

    // What the file holds at each call is what a kill at that moment would leave.
    std::vector<std::string> seen;
    // Just the two calls set below are replaced; the others keep the defaults of DiskCalls, so the
    // file is really written.
    DiskCalls disk;
    disk.write = [&](int descriptor, const void* bytes, std::size_t) {
        seen.push_back("write over " + files.read("save"));
        // Takes one byte whatever was asked, as a real write may stop short. The writer has to
        // come back for the rest, so the two bytes of "up" need two calls.
        return ::write(descriptor, bytes, 1);
    };
    disk.flush = [&](int descriptor) {
        seen.push_back((isFolder(descriptor) ? "flush the folder over " : "flush over ") + files.read("save"));
        return ::fsync(descriptor);
    };
    writeWholeFile(files.path("save"), "up", disk);

    // The file still reads "old" at the flush of the draft and "up" at the flush of the folder, so
    // the rename lies between the two. Renaming before the first flush could leave a name that
    // leads to unwritten bytes after a power cut.
    EXPECT_THAT(seen, ElementsAre("write over old", "write over old", "flush over old", "flush the folder over up"));
    EXPECT_EQ(files.read("save"), "up");
    EXPECT_THAT(files.names(), ElementsAre("save"));
}

TEST(WholeFile, WritesThroughALinkToTheFileThatItLeadsTo) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& link, const std::filesystem::path& synced)> makeLink;
    };
    // A relative link counts from the folder that holds it, not from the working folder, so
    // "../synced/save" leads from the documents to the folder beside them. In the last case the
    // path goes from the documents to latest, and from there to save.
    const Case cases[] = {
        {"absolute", [](const auto& link, const auto& synced) { create_symlink(synced / "save", link); }},
        {"relative", [](const auto& link, const auto&) { create_symlink("../synced/save", link); }},
        {"a link to a link",
         [](const auto& link, const auto& synced) {
             create_symlink(synced / "save", synced / "latest");
             create_symlink("../synced/latest", link);
         }},
    };
    for (const auto& [name, makeLink] : cases) {
        SCOPED_TRACE(name);
        support::PlayerFiles files;
        const std::filesystem::path synced = files.folders.documents.parent_path() / "synced";
        create_directory(synced);
        std::ofstream(synced / "save") << "old";
        makeLink(files.path("save"), synced);
        // Kept from before the write, to show afterwards that the link still holds the same text
        // and was not made anew.
        const std::filesystem::path leadsTo = read_symlink(files.path("save"));

        std::vector<bool> flushedFolders;
        writeWholeFile(files.path("save"), "new", {.flush = [&](int descriptor) {
                           flushedFolders.push_back(isFolder(descriptor));
                           return ::fsync(descriptor);
                       }});

        EXPECT_TRUE(is_symlink(files.path("save")));
        EXPECT_EQ(read_symlink(files.path("save")), leadsTo);
        EXPECT_EQ(readWholeFile(synced / "save"), "new");
        // One flush of a file and then one of a folder: writing through a link takes the same
        // steps as writing a plain file.
        EXPECT_THAT(flushedFolders, ElementsAre(false, true));
        for (const auto& entry : std::filesystem::directory_iterator(synced)) {
            EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("draft")));
        }
    }
}

TEST(WholeFile, ADamagedFileBehindALinkIsSetAsideBesideItAndTheLinkStays) {
    support::PlayerFiles files;
    const std::filesystem::path synced = files.folders.documents.parent_path() / "synced";
    create_directory(synced);
    std::ofstream(synced / "save") << "{";
    create_symlink(synced / "save", files.path("save"));

    // The file itself is moved, not the link, which for the moment leads to nothing. The write
    // that follows must then create the file at the far end, rather than put a plain file in the
    // link's place.
    EXPECT_EQ(setAside(files.path("save")), synced / "save.damaged-1");
    writeWholeFile(files.path("save"), "new");
    EXPECT_TRUE(is_symlink(files.path("save")));
    EXPECT_EQ(readWholeFile(synced / "save"), "new");
    EXPECT_EQ(readWholeFile(synced / "save.damaged-1"), "{");
}

TEST(WholeFile, ALoopOfLinksIsRefused) {
    support::PlayerFiles files;
    // Each link leads to the other, so following them has no end. The write must give up with an
    // exception and leave neither a draft nor a changed link behind.
    create_symlink("other", files.path("save"));
    create_symlink("save", files.path("other"));
    EXPECT_THROW(writeWholeFile(files.path("save"), "new"), std::runtime_error);
    EXPECT_TRUE(is_symlink(files.path("save")));
    EXPECT_THAT(files.names(), ElementsAre("other", "save"));
}

TEST(WholeFile, TwoWritersNeverMixTheirBytes) {
    support::PlayerFiles files;
    // The two texts differ in letter and in length, so both a mixture and a long text cut short
    // would match neither.
    const std::string first(20000, 'a');
    const std::string second(300, 'b');
    // The file must exist before the second thread starts, since each round also reads it and
    // expects one of the two texts.
    files.write("save", first);

    const auto keepWriting = [&](const std::string& bytes) {
        for (int round = 0; round < 20; ++round) {
            writeWholeFile(files.path("save"), bytes);
            EXPECT_THAT(readWholeFile(files.path("save")), testing::AnyOf(first, second));
        }
    };
    // Declared last, so it is joined first when the test ends, while the folder and the lambda
    // that it uses still exist.
    const std::jthread otherCopy(keepWriting, second);
    keepWriting(first);
}

TEST(WholeFile, ALinkToWhatIsNotAFileIsNeitherReadNorMovedNorWrittenThrough) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path(const std::filesystem::path& elsewhere)> makeTarget;
    };
    // Opening a pipe to read normally waits until somebody opens it to write, so a reader that did
    // not look out for this would hang here instead of failing.
    const Case cases[] = {
        {"a pipe",
         [](const auto& elsewhere) {
             EXPECT_EQ(mkfifo((elsewhere / "pipe").c_str(), S_IRWXU), 0);
             return elsewhere / "pipe";
         }},
        {"a folder",
         [](const auto& elsewhere) {
             create_directory(elsewhere / "folder");
             return elsewhere / "folder";
         }},
        // Opened to read, never to write: the disk calls below refuse everything.
        {"a device", [](const auto&) { return std::filesystem::path("/dev/null"); }},
    };
    for (const auto& [name, makeTarget] : cases) {
        SCOPED_TRACE(name);
        support::PlayerFiles files;
        const std::filesystem::path elsewhere = files.folders.documents.parent_path() / "elsewhere";
        create_directory(elsewhere);
        const std::filesystem::path target = makeTarget(elsewhere);
        // symlink_status does not follow links, so this is the type of the target itself, to be
        // compared after the three attempts.
        const auto typeBefore = symlink_status(target).type();
        create_symlink(target, files.path("save"));

        std::vector<std::string> calls;
        // Notes the call and fails as the system would, with -1 and errno set, so an attempt that
        // got as far as creating or renaming would show in calls and still change nothing.
        const auto refuse = [&](const std::string& call) {
            calls.push_back(call);
            errno = EACCES;
            return -1;
        };
        const DiskCalls disk{
            .create = [&](char* draft) { return refuse(std::string("create ") + draft); },
            .rename = [&](const char* from, const char*) { return refuse(std::string("rename ") + from); }};

        EXPECT_THROW(readWholeFile(files.path("save")), LinkToOtherThanAFile);
        EXPECT_THROW(setAside(files.path("save"), disk), LinkToOtherThanAFile);
        EXPECT_THROW(writeWholeFile(files.path("save"), "new", disk), LinkToOtherThanAFile);

        // An exception alone could also come after a failed attempt. The empty list shows that the
        // target was turned down before any draft or rename was tried.
        EXPECT_THAT(calls, testing::IsEmpty());
        EXPECT_EQ(read_symlink(files.path("save")), target);
        EXPECT_EQ(symlink_status(target).type(), typeBefore);
    }
}

TEST(WholeFile, TheNewVersionHasTheOldOnesPermissionsAndANewFileThoseOfTheUmask) {
    struct Case {
        const char* name;
        std::optional<std::filesystem::perms> old;
        mode_t umask;
        std::filesystem::perms expected;
    };
    using std::filesystem::perms;
    // An old file's permissions win over the umask: under 077 a new file would get 0600, yet 0640
    // and 0644 stay. Without an old file the umask is taken from 0666, which gives 0644 for 022
    // and 0640 for 027.
    const Case cases[] = {
        {"readable by the group", perms(0640), 077, perms(0640)},
        {"readable by all", perms(0644), 077, perms(0644)},
        {"new, under a umask of 022", std::nullopt, 022, perms(0644)},
        {"new, under a umask of 027", std::nullopt, 027, perms(0640)},
    };
    for (const auto& [name, old, umask, expected] : cases) {
        SCOPED_TRACE(name);
        support::PlayerFiles files;
        const std::filesystem::path synced = files.folders.documents.parent_path() / "synced";
        create_directory(synced);
        if (old) {
            files.write("save", "old");
            permissions(files.path("save"), *old);
            std::ofstream(synced / "save") << "old";
            permissions(synced / "save", *old);
        }
        // Without an old file this link leads to nothing yet, and the write through it has to
        // create the target with the same permissions as a plain new file.
        create_symlink(synced / "save", files.path("linked"));

        // The umask belongs to the whole process, so it is changed just for the two writes and
        // then put back for the next case. The leading colons are needed because the case's own
        // umask hides the function.
        const mode_t before = ::umask(umask);
        writeWholeFile(files.path("save"), "new");
        writeWholeFile(files.path("linked"), "new");
        ::umask(before);

        EXPECT_EQ(status(files.path("save")).permissions(), expected);
        EXPECT_EQ(status(synced / "save").permissions(), expected);
    }
}

TEST(WholeFile, ClearsEveryDraftWhateverItIsAndOnlyDrafts) {
    support::PlayerFiles files;
    const std::filesystem::path synced = files.folders.documents.parent_path() / "synced";
    create_directory(synced);
    for (const char* name : {"save", "save.damaged-1", "save.draft-abcdef", "settings.draft-ghijkl"}) {
        files.write(name, "old");
    }
    // One draft is made two hours older and the others stay fresh. All of them must go, so age
    // plays no part.
    last_write_time(files.path("save.draft-abcdef"), last_write_time(files.path("save")) - std::chrono::hours(2));
    create_directory(files.path("list.draft-folder"));
    files.write("list.draft-folder/inside", "x");
    // A draft that is a link goes, and what it leads to stays.
    std::ofstream(synced / "notes") << "the player's";
    create_symlink(synced / "notes", files.path("notes.draft-link"));
    // Beside the file that a link leads to, only that file's drafts were the game's.
    std::ofstream(synced / "progress") << "old";
    create_symlink("../synced/progress", files.path("progress"));
    // Of these only the first goes: the second is the draft of another file, and the third begins
    // like a draft but has a further ending.
    for (const char* name : {"progress.draft-abcdef", "other.draft-abcdef", "progress.draft-abc.kept"}) {
        std::ofstream(synced / name) << "x";
    }

    // Is given the documents folder alone, and reaches the folder beside it through the link named
    // progress.
    removeAbandonedDrafts(files.folders.documents);
    EXPECT_THAT(files.names(), ElementsAre("progress", "save", "save.damaged-1"));
    // A folder is listed in no fixed order, so the names are sorted by a set before they are
    // compared.
    std::set<std::string> besideTheTarget;
    for (const auto& entry : std::filesystem::directory_iterator(synced))
        besideTheTarget.insert(entry.path().filename());
    EXPECT_THAT(besideTheTarget, ElementsAre("notes", "other.draft-abcdef", "progress", "progress.draft-abc.kept"));
}

}  // namespace
}  // namespace core
