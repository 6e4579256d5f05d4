/*
 * Checks that property lists become trees of Value, with the right type on each leaf, and that bad
 * input gives an empty result and a reason. The fixture tests go through FileUtils, which finds a
 * fixture file by search path, and there a failure shows as an empty map and a log line. The
 * PlistReaderTest cases hand text straight to readPlist, where a failure shows as a null Value and
 * a filled error string.
 */
#include "storage/PlistReader.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "storage/FileUtils.h"

using eng::Value;
using eng::valueForKey;
using eng::ValueMap;

namespace {

class PlistFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests provoke log lines on purpose, so echoing is off until TearDown. Clearing
        // keeps lines from an earlier test from satisfying a contains check.
        eng::LogCapture::setEcho(false);
        eng::LogCapture::clear();
        files->setResourceRoot(TEST_FIXTURE_DIR);
        files->setSearchPaths({"plist"});
    }
    void TearDown() override {
        files->setResourceRoot(ENG_RESOURCE_DIR);
        files->setSearchPaths({});
        eng::LogCapture::setEcho(true);
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
};

TEST_F(PlistFileTest, ReadsAnAtlasAsATree) {
    ValueMap atlas = files->getValueMapFromFile("atlas.plist");
    const ValueMap& frames = valueForKey(atlas, "frames").asValueMap();
    ASSERT_EQ(frames.size(), 2u);

    const ValueMap& carrot = valueForKey(frames, "carrot.png").asValueMap();
    EXPECT_EQ(valueForKey(carrot, "frame").asString(), "{{2,4},{30,40}}");
    // The type is checked as well as the value, because asBool also converts numbers and strings.
    EXPECT_EQ(valueForKey(carrot, "rotated").getType(), Value::Type::Bool);
    EXPECT_TRUE(valueForKey(carrot, "rotated").asBool());
    EXPECT_FALSE(valueForKey(valueForKey(frames, "bun & seeds.png").asValueMap(), "rotated").asBool());

    const ValueMap& metadata = valueForKey(atlas, "metadata").asValueMap();
    EXPECT_EQ(valueForKey(metadata, "format").getType(), Value::Type::Integer);
    EXPECT_EQ(valueForKey(metadata, "format").asInt(), 2);
    EXPECT_EQ(valueForKey(metadata, "textureFileName").asString(), "atlas.png");
}

TEST_F(PlistFileTest, ReadsAParticleFile) {
    ValueMap particle = files->getValueMapFromFile("particle.plist");
    EXPECT_FLOAT_EQ(valueForKey(particle, "duration").asFloat(), -1.0f);
    EXPECT_EQ(valueForKey(particle, "maxParticles").asInt(), 40);
    EXPECT_FLOAT_EQ(valueForKey(particle, "startColorRed").asFloat(), 0.75f);
    // A key with empty text is still a String, unlike the absent key at the end of this test,
    // which reads as null.
    EXPECT_EQ(valueForKey(particle, "textureImageData").getType(), Value::Type::String);
    EXPECT_EQ(valueForKey(particle, "textureImageData").asString(), "");
    const auto& gravity = valueForKey(particle, "gravity").asValueVector();
    ASSERT_EQ(gravity.size(), 2u);
    EXPECT_DOUBLE_EQ(gravity[1].asDouble(), -9.5);
    EXPECT_TRUE(valueForKey(particle, "noSuchKey").isNull());
}

TEST_F(PlistFileTest, MissingBrokenOrNonDictionaryFilesReadAsEmptyWithALogLine) {
    for (const char* name : {"nothing.plist", "broken.plist", "array-root.plist"}) {
        // The log is cleared on each pass, so the line found must come from the file being read
        // now.
        eng::LogCapture::clear();
        EXPECT_TRUE(files->getValueMapFromFile(name).empty()) << name;
        EXPECT_TRUE(eng::LogCapture::contains(name)) << name;
    }
}

TEST(PlistReaderTest, ReadsTheTextForms) {
    // It starts out filled, so the empty string expected below shows that a successful read clears
    // the error.
    std::string error = "stale";
    Value root = eng::readPlist(
        "<?xml version=\"1.0\"?>\n<!-- a comment -->\n<plist version=\"1.0\"><dict>"
        "<key>text</key><string>a &lt;b&gt; &quot;c&quot; &#65;&#x42; &#x263A;</string>"
        "<key>cdata</key><string><![CDATA[<raw> & kept]]></string>"
        "<key>empty</key><string/>"
        "<key>negative</key><integer> -12 </integer>"
        "<key>exponent</key><real>1.5e3</real>"
        "<key>no</key><false/>"
        "<key>nothing</key><dict/>"
        "<key>none</key><array/>"
        "<key>blob</key><data>\n  QUJD\n  REVG\n</data>"
        "<key>text</key><string>again</string>"
        "</dict></plist>",
        &error);
    EXPECT_EQ(error, "");
    const ValueMap& map = root.asValueMap();
    EXPECT_EQ(valueForKey(map, "text").asString(), "again");  // a repeated key keeps its last value
    EXPECT_EQ(valueForKey(map, "cdata").asString(), "<raw> & kept");
    EXPECT_EQ(valueForKey(map, "empty").getType(), Value::Type::String);
    // The spaces around -12 in the text are ignored, though letters after a number, as in 12abc,
    // are refused.
    EXPECT_EQ(valueForKey(map, "negative").asInt(), -12);
    EXPECT_DOUBLE_EQ(valueForKey(map, "exponent").asDouble(), 1500.0);
    EXPECT_EQ(valueForKey(map, "no").getType(), Value::Type::Bool);
    EXPECT_EQ(valueForKey(map, "nothing").getType(), Value::Type::Map);
    EXPECT_EQ(valueForKey(map, "none").getType(), Value::Type::Vector);
    // Data is kept as the text in the file with its line breaks and spaces taken out; it is not
    // decoded.
    EXPECT_EQ(valueForKey(map, "blob").asString(), "QUJDREVG");

    // The repeated "text" key above hides the first string, so its entities are checked here on
    // their own. Decimal 65 is A, hexadecimal 42 is B, and 263A becomes the three UTF-8 bytes E2
    // 98 BA.
    Value entities = eng::readPlist("<string>a &lt;b&gt; &quot;c&quot; &apos;&amp; &#65;&#x42; &#x263A;</string>");
    EXPECT_EQ(entities.asString(), "a <b> \"c\" '& AB \xE2\x98\xBA");
}

TEST(PlistReaderTest, RefusesMalformedText) {
    // The 70 arrays are properly closed, so the text is refused for its depth and not for its
    // syntax.
    std::string deep;
    for (int i = 0; i < 70; ++i) deep += "<array>";
    for (int i = 0; i < 70; ++i) deep += "</array>";
    const std::string cases[] = {
        "",
        "just text",
        "<plist><dict><key>a</key><string>x</string>",     // unterminated
        "<plist><dict><key>a</key></dict></plist>",        // key without value
        "<plist><dict><string>x</string></dict></plist>",  // value without key
        "<plist><dict><key>a</key><colour>red</colour></dict></plist>",
        "<plist><integer>12abc</integer></plist>",
        "<plist><real>fast</real></plist>",
        "<plist><string>x</str></plist>",
        "<plist><string>a <b>bold</b></string></plist>",
        "<plist><string>&bogus;</string></plist>",
        "<plist><string>&#0;</string></plist>",
        "<plist><string>x</string></plist><plist/>",  // text after the root
        "<plist><string>x</string>",
        "<plist/>",
        "<plist><dict><key>a</key><string>x</string></array></plist>",
        deep,
    };
    for (const std::string& text : cases) {
        // A fresh string for each case means that a message left by the previous one cannot pass
        // for this one's.
        std::string error;
        EXPECT_TRUE(eng::readPlist(text, &error).isNull()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(PlistReaderTest, AcceptsARootWithoutThePlistWrapper) {
    // Equality of Values compares their kind too, so the true element has to arrive as a Bool and
    // not as the number 1.
    EXPECT_EQ(eng::readPlist("<array><integer>1</integer><true/></array>").asValueVector(),
              (eng::ValueVector{Value(1), Value(true)}));
}

}  // namespace
