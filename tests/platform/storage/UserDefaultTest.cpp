/*
 * Checks the key and value store that lives in memory and is saved as UserDefault.json in the
 * writable folder. Setters change memory, flush writes the file, and reload drops what is in
 * memory and reads the file again. The tests use flush followed by reload to see what really
 * reached the disk, or put a file there themselves and reload it. The store and FileUtils are
 * shared instances, so the fixture gives each test its own folder.
 */
#include "storage/UserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestFolder.h"
#include "core/Log.h"
#include "storage/FileUtils.h"

using eng::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::LogCapture::setEcho(false);
        eng::LogCapture::clear();
        // The path has to be set before the reload, which reads from the writable folder. With the
        // order reversed, the values of the previous folder would be loaded.
        eng::FileUtils::getInstance()->setWritablePath(writable.path());
        defaults->reload();
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setWritablePath("");
        // Reloading from the new path drops the values this test left in memory, so they cannot
        // reach the next one.
        defaults->reload();
        eng::LogCapture::setEcho(true);
    }
    // This changes the file behind the store's back; the store sees it only after a reload.
    void writeFile(const std::string& contents) { writable.put("UserDefault.json", contents); }

    TestFolder writable;
    UserDefault* defaults = UserDefault::getInstance();
};

TEST_F(UserDefaultTest, ValuesSurviveAFlushAndAReload) {
    defaults->setBoolForKey("IsCanShowAd", false);
    defaults->setIntegerForKey("heart_num", 42);
    defaults->setFloatForKey("game_music", 0.8f);
    defaults->setStringForKey("name", "unicorn \"Pip\"\n");
    defaults->flush();
    EXPECT_EQ(defaults->getFilePath(), writable.path() + "UserDefault.json");
    EXPECT_TRUE(std::filesystem::is_regular_file(defaults->getFilePath()));

    defaults->reload();
    // The default given here is the opposite of the stored false, so a lost key would show up.
    EXPECT_FALSE(defaults->getBoolForKey("IsCanShowAd", true));
    EXPECT_EQ(defaults->getIntegerForKey("heart_num"), 42);
    EXPECT_EQ(defaults->getFloatForKey("game_music"), 0.8f);  // exactly the float that was stored
    EXPECT_EQ(defaults->getStringForKey("name"), "unicorn \"Pip\"\n");
    EXPECT_NE(eng::FileUtils::getInstance()->getStringFromFile(defaults->getFilePath()).find("0.8"), std::string::npos);
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults) {
    EXPECT_TRUE(defaults->getBoolForKey("IsCanShowAd", true));
    EXPECT_EQ(defaults->getIntegerForKey("heart_num", 5), 5);
    EXPECT_EQ(defaults->getFloatForKey("game_sound", 1.0f), 1.0f);
    EXPECT_EQ(defaults->getStringForKey("name", "none"), "none");
    EXPECT_EQ(defaults->getIntegerForKey(nullptr, 3), 3);
    defaults->setIntegerForKey(nullptr, 9);  // harmless
}

TEST_F(UserDefaultTest, WhatWasNotFlushedIsGoneAfterAReload) {
    defaults->setIntegerForKey("kept", 1);
    defaults->flush();
    // These two values exist only in memory. The reload puts "kept" back to the flushed 1 and
    // forgets "lost", which then gives its default.
    defaults->setIntegerForKey("kept", 2);
    defaults->setIntegerForKey("lost", 3);
    defaults->reload();
    EXPECT_EQ(defaults->getIntegerForKey("kept"), 1);
    EXPECT_EQ(defaults->getIntegerForKey("lost", -1), -1);
}

TEST_F(UserDefaultTest, ANumberReadsUnderAnotherNumericType) {
    defaults->setIntegerForKey("count", 3);
    defaults->setFloatForKey("ratio", 2.5f);
    defaults->flush();
    defaults->reload();
    EXPECT_EQ(defaults->getFloatForKey("count"), 3.0f);
    // A fraction is cut off, so 2.5 reads as 2.
    EXPECT_EQ(defaults->getIntegerForKey("ratio"), 2);
    EXPECT_TRUE(defaults->getBoolForKey("count"));
}

TEST_F(UserDefaultTest, AMalformedFileReadsAsEmptyAndIsReplacedByTheNextFlush) {
    // The fifth text is given its length, 6, so that the zero byte after the colon is part of the
    // file. The last one has a stray comma: the whole file is rejected, so "a" reads as -1 and not
    // as 1.
    const std::string files[] = {"{", "not json", "[1, 2]", "\"text\"", std::string("{\"a\":\0", 6), "{\"a\": 1,}"};
    for (const std::string& contents : files) {
        SCOPED_TRACE(contents);
        writeFile(contents);
        eng::LogCapture::clear();
        defaults->reload();
        EXPECT_EQ(defaults->getIntegerForKey("a", -1), -1);
        EXPECT_TRUE(eng::LogCapture::contains("malformed"));
    }
    defaults->setIntegerForKey("a", 7);
    defaults->flush();
    defaults->reload();
    EXPECT_EQ(defaults->getIntegerForKey("a"), 7);
}

TEST_F(UserDefaultTest, AnEmptyFileOrUnknownValueKindsAreSkippedQuietly) {
    writeFile("");
    defaults->reload();
    EXPECT_EQ(defaults->getIntegerForKey("a", -1), -1);

    // Lists, nulls and nested objects have no getter here and give the default, while the valid
    // entry beside them is still loaded.
    writeFile(R"({"list": [1], "nothing": null, "inner": {"x": 1}, "kept": true})");
    defaults->reload();
    EXPECT_EQ(defaults->getIntegerForKey("list", -1), -1);
    EXPECT_EQ(defaults->getIntegerForKey("nothing", -1), -1);
    EXPECT_EQ(defaults->getIntegerForKey("inner", -1), -1);
    EXPECT_TRUE(defaults->getBoolForKey("kept"));
}

TEST_F(UserDefaultTest, AFolderInPlaceOfTheFileReadsAsEmptyAndFailsToFlush) {
    // A folder that bears the file's name makes both the read and the write fail.
    std::filesystem::create_directory(defaults->getFilePath());
    defaults->reload();
    EXPECT_EQ(defaults->getIntegerForKey("a", -1), -1);
    defaults->setIntegerForKey("a", 1);
    defaults->flush();
    EXPECT_TRUE(eng::LogCapture::contains("cannot write"));
    EXPECT_EQ(defaults->getIntegerForKey("a"), 1);  // still in memory
}

}  // namespace
