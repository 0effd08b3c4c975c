/*
 * Checks that PrivateTempDir gives each process its own folder, named by its process id, under the
 * directory that VRN_TEMP_DIR names, with owner-only access. It also checks that a call removes
 * the folders of processes that have ended and keeps any other folder. The fixture makes a fresh
 * directory with mkdtemp for each test, points VRN_TEMP_DIR at it, and removes it afterwards. A
 * forked child reports its own folder back through a pipe, so two live processes can be compared.
 */
#include "platform/PrivateTempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vrn {
namespace {

namespace fs = std::filesystem;

class PrivateTempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // array and not a string literal.
        char pattern[] = "/tmp/vrn-privtemp.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        // The created name is kept so that TearDown can remove it, together with everything
        // PrivateTempDir made inside it.
        userDir_ = pattern;
        ::setenv("VRN_TEMP_DIR", userDir_.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("VRN_TEMP_DIR");
        // remove_all is recursive, so the per-process folders and their files go as well.
        fs::remove_all(userDir_);
    }
    std::string userDir_;
};

TEST_F(PrivateTempDirTest, EachProcessWritesInAFolderOfItsOwn)
{
    const std::string own = PrivateTempDir();
    // The folder is the user directory joined with this process id; for pid 4321 that is userDir_
    // + "/4321".
    EXPECT_EQ(own, userDir_ + "/" + std::to_string(::getpid()));
    struct stat st {};
    ASSERT_EQ(::stat(own.c_str(), &st), 0);
    // Masking with 0777 drops the file-type bits, leaving only the permission bits; 0700 means
    // only the owner may read, write or enter.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The file name is appended to the process folder as it is, dollar signs and tilde included.
    EXPECT_EQ(PrivateTempPath("~$$$ldst.bmp"), own + "/~$$$ldst.bmp");

    // Another process at work at the same time gets another folder for the same names.
    int link[2];
    ASSERT_EQ(::pipe(link), 0);
    // After fork the child has a pid of its own, so its call has to produce a different folder.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child writes its path into the pipe and ends with _exit, so it runs none of the
    // remaining test code and no exit handlers.
    if (child == 0) {
        const std::string theirs = PrivateTempDir();
        [[maybe_unused]] const ssize_t written = ::write(link[1], theirs.data(), theirs.size());
        ::_exit(0);
    }
    ::close(link[1]);
    char buffer[512] = {};
    // One byte is held back so the zero-filled buffer always stays terminated.
    const ssize_t got = ::read(link[0], buffer, sizeof buffer - 1);
    ::close(link[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_GT(got, 0);
    // The pid that fork returned to the parent is the one the child's folder must be named after.
    EXPECT_EQ(std::string(buffer, got), userDir_ + "/" + std::to_string(child));
    EXPECT_NE(std::string(buffer, got), own);
}

TEST_F(PrivateTempDirTest, FoldersOfEndedProcessesAreRemovedAndOthersKept)
{
    // 999999999 is above any process id the kernel hands out.
    const std::string stale = userDir_ + "/999999999";
    const std::string notOurs = userDir_ + "/keep";
    // Both folders get a file, so removing the stale one has to delete its contents as well, while
    // the other keeps its contents.
    for (const std::string& dir : {stale, notOurs}) {
        fs::create_directory(dir);
        std::ofstream(dir + "/~$$$lfit.bmp") << "left behind";
    }
    // The sweep of ended processes' folders happens as part of this call.
    ASSERT_FALSE(PrivateTempDir().empty());
    EXPECT_FALSE(fs::exists(stale));
    // "keep" is not a number, so it cannot belong to a process and is left alone.
    EXPECT_TRUE(fs::exists(notOurs + "/~$$$lfit.bmp"));
}

}  // namespace
}  // namespace vrn
