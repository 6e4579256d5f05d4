// The component event keys: each global holds its own text, exactly as screens and components
// spell it (misspellings included: they are part of the contract).
#include <gtest/gtest.h>

#include <set>

#include "common/component/ComponentEventKeys.h"

// Compares every global key in a table with its expected text, then checks that no two keys share
// one. Listeners are matched by this text, so two equal keys would make different events look the
// same.
TEST(ComponentEventKeys, EachKeyHoldsItsOwnText) {
    // The table holds the addresses of the globals, so the loop reads the variables themselves and
    // not copies made for the test.
    const std::pair<const std::string*, const char*> keys[] = {
        {&ComponentTouchEnd, "ComponentTouchEnd"},
        {&ComponentTouchBegan, "ComponentTouchBegan"},
        {&ComponentTouchMove, "ComponentTouchMove"},
        {&ComponentTouchMoveStand, "ComponentTouchMoveStand"},
        {&ComponentTouchMoveALL, "ComponentTouchMoveALL"},
        {&ComponentTouchCancle, "ComponentTouchCancle"},
        {&ComponentTouchMoveInRect, "ComponentTouchMoveInRect"},
        {&ACCLE_ROTE_END, "ACCLE_ROTE_END"},
        {&ACCLE_ROTE_BACK, "ACCLE_ROTE_BACK"},
        {&ACCLE_ROTE_NULL, "ACCLE_ROTE_NULL"},
        {&FallThingMoveEnd, "FallThingMoveEnd"},
        {&FallThingstartFall, "FallThingstartFall"},
        {&FallThingfallEnd, "FallThingfallEnd"},
        {&FallThingResume, "FallThingResume"},
        {&FallThingPause, "FallThingPause"},
        {&MoveForeverCallBack, "MoveForeverCallBack"},
        {&MoveDistancePercent, "MoveDistancePercent"},
        {&FrameChangeeEnd, "FrameChangeeEnd"},
        {&FrameChange, "FrameChange"},
        {&cutDountFailed, "cutDountFailed"},
        {&cutDountSuccess, "cutDountSuccess"},
        {&cutDountEnd, "cutDountEnd"},
        {&FryOperateStart, "FryOperateStart"},
        {&FryOperatePause, "FryOperatePause"},
        {&fryOperateing, "fryOperateing"},
        {&fryOperateOk, "fryOperateOk"},
        {&fryOperateFailed, "fryOperateFailed"},
        {&FryOperateEnd, "FryOperateEnd"},
        {&removeNode, "removeNode"},
        {&InertiaInvoking, "InertiaInvoking"},
        {&InertiaStop, "InertiaStop"},
        {&Inertiaing, "Inertiaing"},
    };
    std::set<std::string> distinct;
    for (const auto& [key, text] : keys) {
        // One side is a std::string, so this compares characters and not pointers.
        EXPECT_EQ(*key, text);
        distinct.insert(*key);
    }
    // Both counts must be raised together with the table when a key is added. A key left out of
    // the table is not noticed here.
    EXPECT_EQ(std::size(keys), 32u);
    EXPECT_EQ(distinct.size(), 32u);
}
