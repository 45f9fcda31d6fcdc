/*
 * Checks that a PrefStore save holds whole frames: a store sees its own writes at once, but they
 * reach the disk only when a commit succeeds. Many tests write in an inner scope, let that store
 * close and read back through a new one, because a folder can be held by just one store at a time.
 * Work that would kill the test process, hold the save from outside or give up privileges runs in
 * a forked child. FullDiskVfs plays the disk that has run out of space.
 */
#include "engine/storage/PrefStore.h"

#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "FullDiskVfs.h"
#include "TempFolder.h"

namespace wg {
namespace {

using test::TempFolder;

// Binary mode and iterators over the raw buffer keep every byte, zero bytes and whitespace
// included.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs `body` in a child process and waits for it; the child never returns into the test.
int runInChild(const std::function<void()>& body) {
    // The child leaves through _exit, which skips the exit handlers and buffered output it
    // inherited from the test process. An exception from body becomes exit code 2.
    pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // This is the raw wait status, to be read with WIFEXITED, WIFSIGNALED and the like.
    return status;
}

TEST(PrefStore, KeepsEachKindOfValueExactlyAcrossReopening) {
    TempFolder folder;
    // The explicit length carries the text past its zero byte; built from a plain C string it
    // would end after 14 bytes.
    const std::string text("\xED\x95\x9C\xEA\xB8\x80 with a \0 inside", 20);
    {
        PrefStore store(folder.path());
        // The extremes of int64_t would not both survive a detour through double, and the smallest
        // denormal float below would be lost to rounding in a short decimal form.
        store.setInt("min", std::numeric_limits<int64_t>::min());
        store.setInt("max", std::numeric_limits<int64_t>::max());
        store.setFloat("third", 1.0f / 3.0f);
        store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.setString("text", text);
        store.setString("empty", "");
        ASSERT_EQ(store.commitFrame(), CommitResult::Committed);
    }
    PrefStore store(folder.path());
    EXPECT_EQ(store.getInt("min"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(store.getInt("max"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(store.getFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(store.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.getString("text"), text);
    EXPECT_TRUE(store.hasKey("empty"));
    // A stored empty string is a value, so the fallback must not replace it.
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    // Keys come back sorted, not in the order they were set.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"empty", "max", "min", "text", "third", "tiny"}));
    EXPECT_TRUE(store.brokenSaveMovedTo().empty());
}

TEST(PrefStore, MissingKeysAndOtherKindsReadAsTheFallback) {
    TempFolder folder;
    PrefStore store(folder.path());
    // The text "7" is not converted to a number, nor the integer 7 to a float or a text.
    store.setString("name", "7");
    store.setInt("gold", 7);
    EXPECT_EQ(store.getInt("name", -1), -1);
    EXPECT_EQ(store.getFloat("gold", 0.5f), 0.5f);
    EXPECT_EQ(store.getString("gold", "none"), "none");
    EXPECT_EQ(store.getInt("absent", 42), 42);
    EXPECT_FALSE(store.hasKey("absent"));
}

TEST(PrefStore, ReadsSeeTheFramesOwnWritesAndOnlyACommitKeepsThem) {
    TempFolder folder;
    {
        PrefStore store(folder.path());
        store.setInt("gold", 100);
        store.setInt("gems", 5);
        store.commitFrame();

        store.setInt("gold", 40);
        store.deleteKey("gems");
        store.setString("sword", "owned");
        EXPECT_EQ(store.getInt("gold"), 40);
        EXPECT_FALSE(store.hasKey("gems"));
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"gold", "sword"}));

        // Hides the committed keys as well as this frame's earlier writes; what is set afterwards
        // stays visible.
        store.deleteAll();
        store.setInt("fresh", 1);
        EXPECT_EQ(store.keys(), std::vector<std::string>{"fresh"});
        EXPECT_TRUE(store.hasPendingWrites());
    } // closed in the middle of the frame
    PrefStore store(folder.path());
    // Closing does not commit, so the whole second frame is gone, its deletions included, and both
    // keys of the first are back.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"gems", "gold"}));
    EXPECT_EQ(store.getInt("gold"), 100);

    // The same two steps as above, committed this time, so the old keys are really gone.
    store.deleteAll();
    store.setInt("fresh", 1);
    ASSERT_EQ(store.commitFrame(), CommitResult::Committed);
    EXPECT_FALSE(store.hasPendingWrites());
    EXPECT_EQ(store.keys(), std::vector<std::string>{"fresh"});
}

// The frame pays, then is killed before it hands over what was bought, or after its commit.
struct CrashCase {
    const char* name;
    // Whether the child sets the sword and commits before it is killed; without that, gold must
    // fall back from 40 to 100.
    bool commitSecondFrame;
    int64_t expectedGold;
    bool expectSword;
};

// GoogleTest finds this overload and prints the case's name instead of its raw bytes.
void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

class PrefStoreCrash : public testing::TestWithParam<CrashCase> {};

TEST_P(PrefStoreCrash, KeepsWholeFramesOnly) {
    const CrashCase& c = GetParam();
    TempFolder folder;
    int status = runInChild([&] {
        PrefStore store(folder.path());
        store.setInt("gold", 100);
        store.commitFrame();
        store.setInt("gold", 40);
        if (c.commitSecondFrame) {
            store.setInt("sword", 1);
            store.commitFrame();
        }
        // SIGKILL cannot be caught, so the store's destructor never runs and nothing gets tidied
        // up on the way out.
        raise(SIGKILL);
    });
    // A child that ended in any other way, such as exit code 2 after an exception, would prove
    // nothing about a crash.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    PrefStore store(folder.path());
    EXPECT_EQ(store.getInt("gold"), c.expectedGold);
    EXPECT_EQ(store.hasKey("sword"), c.expectSword);
}

// The case name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kills, PrefStoreCrash,
                         testing::Values(CrashCase{"BetweenTwoWritesOfAFrame", false, 100, false},
                                         CrashCase{"AfterTheFramesCommit", true, 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefStore, ASecondCopyCannotOpenAHeldSave) {
    TempFolder folder;
    // The child reports on ready that it holds the save, then blocks on release until the parent
    // lets it go.
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        close(release[1]); // so that the parent's end closing, or its death, lets the child go
        try {
            PrefStore holder(folder.path());
            char byte = 1;
            [[maybe_unused]] auto written = write(ready[1], &byte, 1);
            [[maybe_unused]] auto read = ::read(release[0], &byte, 1);
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    // With the parent's copy of the writing end closed, a child that dies early makes the read
    // below return 0 instead of blocking forever.
    close(ready[1]);
    close(release[0]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    try {
        PrefStore second(folder.path());
        ADD_FAILURE() << "opened a save held by another process";
    } catch (const PrefStoreError& error) {
        EXPECT_NE(std::string(error.what()).find("in use by another running copy"), std::string::npos) << error.what();
    }
    // Closing the pipe ends the child's read. Waiting for its exit then makes sure that its hold
    // on the save is gone before this process opens it.
    close(release[1]);
    waitpid(child, nullptr, 0);

    PrefStore first(folder.path());
    EXPECT_THROW(PrefStore(folder.path()), PrefStoreError); // within one process too
    // The refused second store must not have loosened or damaged the first one's hold.
    first.setInt("still", 1);
    EXPECT_EQ(first.commitFrame(), CommitResult::Committed);
}

TEST(PrefStore, RefusesAFolderItCannotUse) {
    TempFolder folder;
    std::ofstream(folder / "in-the-way") << "a file";
    EXPECT_THROW(PrefStore(folder / "in-the-way"), PrefStoreError);
    EXPECT_EQ(readFile(folder / "in-the-way"), "a file");

    namespace fs = std::filesystem;
    // Others need the execute bit here, or the child, once it is another user, could not even
    // reach the folder inside.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(folder / "read-only");
    fs::permissions(folder / "read-only",
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    int status = runInChild([&] {
        constexpr uid_t kNobody = 65534; // permissions do not bind the superuser, so the child steps down
        // The group goes first, because after setuid the process no longer has the right to change
        // it. The exit codes tell the outcomes apart: 0 the expected refusal, 2 some other
        // exception, 3 privileges not dropped, 4 a different message, 5 a store that opened.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        try {
            PrefStore store(folder / "read-only");
        } catch (const PrefStoreError& error) {
            _exit(std::string(error.what()).find("not writable") != std::string::npos ? 0 : 4);
        }
        _exit(5);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    EXPECT_TRUE(fs::is_empty(folder / "read-only"));
}

TEST(PrefStore, MovesAnUnreadableFileAsideAndStartsAfresh) {
    TempFolder folder;
    const std::string garbage = "not a database at all, but someone's precious bytes \x01\x02\x03";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the store looks at them.
    std::ofstream(folder / "save.sqlite", std::ios::binary) << garbage;
    {
        PrefStore store(folder.path());
        ASSERT_FALSE(store.brokenSaveMovedTo().empty());
        EXPECT_EQ(store.brokenSaveMovedTo().parent_path(), folder.path());
        EXPECT_EQ(store.brokenSaveMovedTo().filename().string().rfind("save.sqlite.broken-", 0), 0u);
        // The unreadable file is moved whole, not deleted or repaired.
        EXPECT_EQ(readFile(store.brokenSaveMovedTo()), garbage);
        EXPECT_TRUE(store.keys().empty());
        store.setInt("gold", 3);
        EXPECT_EQ(store.commitFrame(), CommitResult::Committed);
    }
    PrefStore store(folder.path());
    // Only the opening that moved the file reports it; the next one finds a sound save.
    EXPECT_TRUE(store.brokenSaveMovedTo().empty());
    EXPECT_EQ(store.getInt("gold"), 3);
}

// The disk itself refusing writes, under the store: a frame that meets it is kept whole for the next try, a
// quit while the disk is full leaves the save as it was before the refusal, and room again lets saving go on.
TEST(PrefStore, ADiskThatRefusesWritesLeavesTheSaveWholeAndSavingGoesOnWithRoom) {
    TempFolder folder;
    // Declared ahead of the stores, so it outlives them and still serves their closing.
    test::FullDiskVfs disk;
    {
        PrefStore store(folder.path());
        store.setInt("gold", 100);
        ASSERT_EQ(store.commitFrame(), CommitResult::Committed);
        disk.full = true;
        store.setInt("gold", 40);
        store.setString("armour", "iron");
        EXPECT_EQ(store.commitFrame(), CommitResult::DiskFull);
        EXPECT_EQ(store.commitFrame(), CommitResult::DiskFull) << "still full on the next frame";
        EXPECT_TRUE(store.diskFull());
        EXPECT_EQ(store.getInt("gold"), 40) << "the frame's writes are kept for the next try";
        // flush() cannot get past a full disk either, so the store closes with its writes unsaved.
        EXPECT_EQ(store.flush(), CommitResult::DiskFull);
    }
    // Room returns only after that store has closed, so the values 40 and "iron" have nowhere left
    // to come from.
    disk.full = false;
    {
        PrefStore store(folder.path());
        EXPECT_TRUE(store.brokenSaveMovedTo().empty());
        EXPECT_EQ(store.getInt("gold"), 100) << "the quit while full kept the last whole save";
        EXPECT_FALSE(store.hasKey("armour"));
        disk.full = true;
        store.setInt("gold", 55);
        EXPECT_EQ(store.commitFrame(), CommitResult::DiskFull);
        // Written after the failed commit, so these join the waiting gold of 55, and the next
        // commit saves both frames together.
        store.setString("armour", "steel");
        store.setString("armour", "iron");
        disk.full = false;
        EXPECT_EQ(store.commitFrame(), CommitResult::Committed);
        EXPECT_FALSE(store.diskFull());
        EXPECT_EQ(store.flush(), CommitResult::Committed);
    }
    PrefStore store(folder.path());
    EXPECT_EQ(store.getInt("gold"), 55);
    EXPECT_EQ(store.getString("armour"), "iron") << "the last of the waiting writes to a key is the one kept";
}

// A disk that fills up in the middle of a commit, at the write-ahead log's header, inside a page or between two:
// what landed of the cut commit is never read as saved, the earlier save opens whole, and once there is room
// again the same writes are saved.
TEST(PrefStore, ADiskThatFillsUpWithinACommitLeavesTheEarlierSaveWhole) {
    // 300 values of 200 bytes come to 60,000 bytes, more than the largest room tried below, so the
    // commit cannot fit at any of the sizes.
    constexpr int kKeys = 300;
    const std::string armour(200, 'a');
    auto writeMany = [&](PrefStore& store) {
        store.setInt("gold", 40);
        for (int i = 0; i < kKeys; ++i) store.setString("item" + std::to_string(i), armour);
    };
    // SQLite's write-ahead log opens with a 32-byte header and puts 24 bytes before each page. In
    // a fresh log, 31 therefore stops one byte short of the header, 500 inside the first page, and
    // 4096 + 24 + 32 right after one whole page.
    for (std::int64_t room : {0, 1, 31, 500, 4096 + 24 + 32, 10'000, 40'000}) {
        SCOPED_TRACE(room);
        TempFolder folder;
        test::FullDiskVfs disk;
        {
            PrefStore store(folder.path());
            store.setInt("gold", 100);
            ASSERT_EQ(store.flush(), CommitResult::Committed);
            store.setInt("wood", 7); // in the log only
            ASSERT_EQ(store.commitFrame(), CommitResult::Committed);
            disk.room = room;
            writeMany(store);
            EXPECT_EQ(store.commitFrame(), CommitResult::DiskFull);
        } // the game closes while the disk is full
        disk.full = false;
        disk.room = -1;
        {
            PrefStore store(folder.path());
            EXPECT_TRUE(store.brokenSaveMovedTo().empty());
            EXPECT_EQ(store.getInt("gold"), 100);
            EXPECT_EQ(store.getInt("wood"), 7);
            // The first and the last item written; either one would mean that part of the cut
            // commit was read as saved.
            EXPECT_FALSE(store.hasKey("item0") || store.hasKey("item299"));
            // The second round fills the disk under a store that stays open, so the same writes
            // are retried from memory and not set again.
            disk.room = room;
            writeMany(store);
            EXPECT_EQ(store.commitFrame(), CommitResult::DiskFull);
            disk.full = false;
            disk.room = -1;
            EXPECT_EQ(store.commitFrame(), CommitResult::Committed) << "the held writes land with room";
            EXPECT_EQ(store.flush(), CommitResult::Committed);
        }
        PrefStore store(folder.path());
        EXPECT_EQ(store.getInt("gold"), 40);
        EXPECT_EQ(store.getInt("wood"), 7);
        // The 300 items plus gold and wood.
        EXPECT_EQ(store.keys().size(), kKeys + 2u);
    }
}

} // namespace
} // namespace wg
