/*
 * Checks how Files reads, replaces and sets aside files when the path leads to something awkward:
 * a FIFO, a device, a folder, a link or nothing. Replace can keep the old content under a second
 * path, and KeepAside hands back the name it chose, so the tests read both places afterwards.
 * Calls that could block run in a child process, which reports through the single bool it returns.
 */
#include "platform/base/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "sim/child_process.h"
#include "support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public RuntimeTest {
protected:
    std::string At(const std::string& name) const { return dataFolder.path + "/" + name; }
};

TEST_F(FilesTest, WhatIsNoRegularFileIsRefusedAtOnceAndNeverWaitedOn) {
    // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here.
    ASSERT_EQ(mkfifo(At("fifo").c_str(), 0666), 0);
    fs::create_directory(At("folder"));
    fs::create_symlink(At("fifo"), At("link to fifo"));
    const struct {
        const char* name;
        Files::Fault fault;
    } cases[] = {
        {"fifo", Files::Fault::NotAFile},         {"link to fifo", Files::Fault::NotAFile},
        {"folder", Files::Fault::NotAFile},       {"missing", Files::Fault::Missing},
        {"missing/below", Files::Fault::Missing},
    };
    // In a process of its own, so that a read that waits ends the test rather than hanging it.
    ChildProcess reader([&] {
        // The device never runs out of bytes, so even a small limit must not turn it into a
        // successful read.
        bool isAsExpected = Files::ReadAtMost("/dev/zero", 16).fault == Files::Fault::NotAFile;
        for (const auto& c : cases) {
            isAsExpected = isAsExpected && Files::ReadAtMost(At(c.name), 1 << 20).fault == c.fault &&
                           !Files::Read(At(c.name)).has_value();
        }
        return isAsExpected;
    });
    EXPECT_TRUE(reader.Finish(10));
}

TEST_F(FilesTest, ALinkIsWrittenThroughToItsFileAndItsCopyKeptBesideTheLink) {
    fs::create_directories(At("elsewhere"));
    ASSERT_TRUE(Files::Replace(At("elsewhere/real.txt"), "first"));
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory.
    fs::create_symlink("elsewhere/real.txt", At("store.txt"));
    // The copy's name is given beside the link, so it must not end up in "elsewhere" with the real
    // file.
    ASSERT_TRUE(Files::Replace(At("store.txt"), "second", 0666, At("store.txt.backup")));
    EXPECT_TRUE(fs::is_symlink(At("store.txt")));
    EXPECT_EQ(Files::Read(At("elsewhere/real.txt")), "second");
    EXPECT_EQ(Files::Read(At("store.txt.backup")), "first");
    // A damaged file set aside through its link is the file itself, not a second link that shows the mended one.
    const std::optional<std::string> aside = Files::KeepAside(At("store.txt"), ".damaged");
    ASSERT_TRUE(aside);
    ASSERT_TRUE(Files::Replace(At("store.txt"), "third"));
    // The name set aside has to keep the bytes of "second" after "third" is written; a link to the
    // same target would read "third".
    EXPECT_EQ(Files::Read(*aside), "second");
}

TEST_F(FilesTest, WithoutHardLinksTheOldFileIsCopiedAndWhatIsNoFileIsNeverReplaced) {
    // The refusal stays in force until it is switched back. Replace must then copy the old bytes,
    // while KeepAside reports failure.
    Files::RefuseHardLinks(true);
    ASSERT_TRUE(Files::Replace(At("store.txt"), "first"));
    ASSERT_TRUE(Files::Replace(At("store.txt"), "second", 0640, At("store.txt.backup")));
    EXPECT_EQ(Files::Read(At("store.txt.backup")), "first");
    EXPECT_FALSE(Files::KeepAside(At("store.txt"), ".damaged"));
    Files::RefuseHardLinks(false);

    ASSERT_EQ(mkfifo(At("fifo.backup").c_str(), 0666), 0);
    fs::create_directory(At("folder.backup"));
    for (const char* copy : {"fifo.backup", "folder.backup"}) {
        SCOPED_TRACE(copy);
        // A copy that cannot be made does not stop the save. The text written is the name of the
        // case, so the read below cannot be satisfied by what the previous turn left.
        ASSERT_TRUE(Files::Replace(At("store.txt"), copy, 0666, At(copy)));
        EXPECT_EQ(Files::Read(At("store.txt")), copy);
        EXPECT_FALSE(fs::is_regular_file(At(copy)));
    }
    // Nor is a FIFO that stands where a draft is written waited on.
    ChildProcess writer([&] {
        // The draft's name carries the id of the writing thread, so it must be built inside the
        // child; the parent's id would put the FIFO where the child never writes.
        const std::string draft = fmt::format("{}.{}.new", At("store.txt"), gettid());
        return mkfifo(draft.c_str(), 0666) == 0 && Files::Replace(At("store.txt"), "fourth");
    });
    EXPECT_TRUE(writer.Finish(10));
    EXPECT_EQ(Files::Read(At("store.txt")), "fourth");
}

TEST_F(FilesTest, PlainTextDropsTheByteOrderMarkAndTheCarriageReturnsOfLineEnds) {
    // Only a mark at the very start and a carriage return right before a line feed are dropped;
    // the next two checks keep a lone return and a mark at the end.
    EXPECT_EQ(Files::PlainText("\xEF\xBB\xBFone\r\ntwo\r\n"), "one\ntwo\n");
    EXPECT_EQ(Files::PlainText("one\rtwo\n"), "one\rtwo\n");
    EXPECT_EQ(Files::PlainText("one\xEF\xBB\xBF"), "one\xEF\xBB\xBF");
}

}  // namespace
