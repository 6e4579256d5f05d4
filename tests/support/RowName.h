#pragma once
// Names a parameterised test's rows by their `name` field, so a row reads as its case in the
// test list and in a failure: INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, ValuesIn(kCases), RowName()).
#include <gtest/gtest.h>

#include <string>

struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};
