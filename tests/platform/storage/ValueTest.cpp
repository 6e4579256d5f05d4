/*
 * Checks how a Value converts between its kinds, gives access to its children and compares with
 * others. Scalars convert to one another and fall back to zero, false or empty text where no
 * conversion fits, and asking for a map or list of another kind gives an empty one.
 */
#include "storage/Value.h"

#include <gtest/gtest.h>

using eng::Value;

namespace {

TEST(ValueTest, ScalarsConvertAsAPropertyListReaderExpects) {
    struct Case {
        Value value;
        bool asBool;
        int asInt;
        double asDouble;
        std::string asString;
    };
    // Integers are cut toward zero, so -3.75 gives -3, and they are capped, so "1e40" gives
    // 2147483647. A float is widened to double first, which is why 0.8f prints as
    // 0.800000011920929. Text can be true without being a number: "yes" is true yet reads as 0,
    // while "carrot" is false.
    const Case cases[] = {
        {Value(true), true, 1, 1.0, "true"},
        {Value(false), false, 0, 0.0, "false"},
        {Value(7), true, 7, 7.0, "7"},
        {Value(0), false, 0, 0.0, "0"},
        {Value(-3.75), true, -3, -3.75, "-3.75"},
        {Value(0.8f), true, 0, 0.800000011920929, "0.800000011920929"},
        {Value("12"), true, 12, 12.0, "12"},
        {Value(" 3.5"), true, 3, 3.5, " 3.5"},
        {Value("+2"), true, 2, 2.0, "+2"},
        {Value("yes"), true, 0, 0.0, "yes"},
        {Value("true"), true, 0, 0.0, "true"},
        {Value("0"), false, 0, 0.0, "0"},
        {Value("carrot"), false, 0, 0.0, "carrot"},
        {Value("1e40"), true, 2147483647, 1e40, "1e40"},
        {Value(), false, 0, 0.0, ""},
        {Value(eng::ValueMap{{"a", Value(1)}}), false, 0, 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, TreesAreReadOnlyOfTheirOwnKind) {
    Value map(eng::ValueMap{{"list", Value(eng::ValueVector{Value(1), Value("two")})}});
    EXPECT_EQ(map.getType(), Value::Type::Map);
    EXPECT_TRUE(map.asValueVector().empty());
    const Value& list = eng::valueForKey(map.asValueMap(), "list");
    ASSERT_EQ(list.asValueVector().size(), 2u);
    EXPECT_EQ(list.asValueVector()[1].asString(), "two");
    EXPECT_TRUE(eng::valueForKey(map.asValueMap(), "other").isNull());
    EXPECT_TRUE(Value(5).asValueMap().empty());
}

TEST(ValueTest, EqualityComparesKindAndContents) {
    EXPECT_EQ(Value(1), Value(1));
    // The kinds differ, integer against floating point, so the values are unequal although both
    // are one.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_EQ(Value(eng::ValueVector{Value("a")}), Value(eng::ValueVector{Value("a")}));
    EXPECT_NE(Value(eng::ValueMap{{"k", Value(1)}}), Value(eng::ValueMap{{"k", Value(2)}}));
    EXPECT_EQ(Value(), Value());
}

}  // namespace
