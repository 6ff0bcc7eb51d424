/*
 * Checks how hxFile stores binary values, manages private files by name, reads resource texts and
 * splits text into lines. The fixture gives each test its own storage and one hxFile, which is
 * opened for writing or reading and may be opened again. The static functions need no open file.
 * Where the layout matters, the tests read or write the raw bytes through env.storage.
 */
#include "engine/file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_environment.h"

using namespace std::string_literals;
using Lines = std::vector<std::string>;

namespace {

class FileTest : public testing::Test {
protected:
    // Declared before the file, so that it is destroyed after it.
    TestEnvironment env;
    hxFile file;
};

TEST_F(FileTest, ValuesHaveAFixedLayoutAndReadAsZeroPastTheEnd) {
    ASSERT_TRUE(file.wOpenF("values"));
    EXPECT_TRUE(file.writeInt(-2) && file.writeBool(true) && file.writeFloat(1.0f) && file.writeString("abc"));
    EXPECT_TRUE(file.close());
    // Closing a file that is already closed also succeeds.
    EXPECT_TRUE(file.close());
    // Numbers take four bytes with the lowest first, a bool takes one, and a string is its length
    // followed by its characters without a terminator.
    EXPECT_EQ(env.storage.read("values"), "\xfe\xff\xff\xff\1\0\0\x80\x3f\3\0\0\0abc"s);

    ASSERT_TRUE(file.rOpenF("values"));
    EXPECT_EQ(file.readInt(), -2);
    EXPECT_TRUE(file.readBool());
    EXPECT_EQ(file.readFloat(), 1.0f);
    std::string text;
    file.readString(text);
    EXPECT_EQ(text, "abc");
    // Only two bytes are left for a four-byte number, and the result is zero rather than a partial
    // value.
    file.seek(-2, SEEK_END);
    EXPECT_EQ(file.readInt(), 0);
}

TEST_F(FileTest, AStringWithAnImpossibleLengthIsEmpty) {
    // The lengths are -1, the largest int, and 4 where only three characters follow.
    for (const std::string& length : {"\xff\xff\xff\xff"s, "\xff\xff\xff\x7f"s, "\4\0\0\0"s}) {
        env.storage.write("text", length + "abc");
        ASSERT_TRUE(file.rOpenF("text"));
        std::string text = "old";
        file.readString(text);
        EXPECT_EQ(text, "");
        // The length has to be checked before memory is set aside for it.
        EXPECT_LT(text.capacity(), 100u);
    }
}

TEST_F(FileTest, CloseReportsAWriteThatFailsAtTheFlush) {
    // On Linux this device can be opened but refuses every write for lack of space. The small
    // write stays in the buffer and seems to succeed, so the failure shows only at close.
    std::filesystem::create_symlink("/dev/full", env.storage.pathOf("full"));
    ASSERT_TRUE(file.wOpenF("full"));
    EXPECT_EQ(file.writeInt(1), 1);
    EXPECT_FALSE(file.close());
}

TEST_F(FileTest, PrivateFilesAreManagedByName) {
    env.storage.write("new", "a\0b"s);
    env.storage.write("old", "replaced");
    env.storage.write("folder/file", "");

    // Renaming replaces a file that already has the new name.
    EXPECT_TRUE(hxFile::renameFile("new", "old"));
    EXPECT_FALSE(hxFile::isExistFile("new"));
    EXPECT_EQ(hxFile::getAppFileData("old"), "a\0b"s);
    EXPECT_TRUE(hxFile::deleteFile("old"));
    EXPECT_FALSE(hxFile::deleteFile("old"));
    EXPECT_EQ(hxFile::getAppFileData("old"), std::nullopt);
    EXPECT_EQ(hxFile::getAppFileData("folder"), std::nullopt);
    EXPECT_FALSE(file.rOpenF("folder"));

    // Takes the path of a file and flushes the folder that holds it, which has to exist.
    EXPECT_TRUE(hxFile::flushFolderToDisk("folder/file"));
    EXPECT_FALSE(hxFile::flushFolderToDisk("missing/file"));
}

TEST_F(FileTest, AssetsAreTextsUnderTheResourceRoot) {
    env.writeResource("data/sheet", "text\0rest"s);
    EXPECT_TRUE(hxFile::isExistResourceFile("data/sheet"));
    // The text ends at the first zero byte, but the size reported below counts all 9 bytes of the
    // file. If the file is missing, the size is left alone.
    EXPECT_EQ(hxFile::getResourceFileData("data/sheet"), "text");
    EXPECT_EQ(hxFile::getResourceFileData("data/other"), std::nullopt);

    int size = -1;
    EXPECT_EQ(hxFile::getResourceFileData("data/other", size), std::nullopt);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(hxFile::getResourceFileData("data/sheet", size), "text");
    EXPECT_EQ(size, 9);
}

TEST_F(FileTest, SplitsTextIntoLines) {
    // Both "\r\n" and "\n" end a line, while a lone "\r" stays in the text. A last line without an
    // ending still counts, and empty text has no lines.
    const std::pair<const char*, Lines> cases[] = {
        {"a\r\nb\r\nc", {"a", "b", "c"}}, {"a\r\nb\n", {"a", "b"}}, {"\n\n", {"", ""}}, {"", {}}, {"a\rb\n", {"a\rb"}}};
    for (const auto& [text, expected] : cases) {
        Lines lines;
        std::string line;
        // readLine returns where the next line starts, and null once nothing is left.
        for (const char* at = text; (at = hxFile::readLine(at, line));) {
            lines.push_back(line);
        }
        EXPECT_EQ(lines, expected);
    }
    EXPECT_EQ(env.log.errors().size(), 1u);

    char narrow[4];
    // The buffer holds three characters and the terminator. The rest of the long line is skipped,
    // not returned as a line of its own.
    EXPECT_STREQ(hxFile::readLine("too long\nnext", narrow), "next");
    EXPECT_STREQ(narrow, "too");
}

}  // namespace
