/*
 * Gives event raisers and listeners one shared set of string keys, so neither side has to repeat a
 * literal. The spelling and letter case of a text are part of the key, odd ones such as
 * "ComponentTouchCancle" included.
 */
#pragma once
// The event keys that components raise and screens listen to; each name holds its own text.
// Inline, so every file that includes this sees them made before its own statics.
#include <string>

// DragFall listens for ComponentTouchMove on its drag component to learn when to test the check
// point.
inline const std::string ComponentTouchEnd = "ComponentTouchEnd";
inline const std::string ComponentTouchBegan = "ComponentTouchBegan";
inline const std::string ComponentTouchMove = "ComponentTouchMove";
inline const std::string ComponentTouchMoveStand = "ComponentTouchMoveStand";
inline const std::string ComponentTouchMoveALL = "ComponentTouchMoveALL";
inline const std::string ComponentTouchCancle = "ComponentTouchCancle";
inline const std::string ComponentTouchMoveInRect = "ComponentTouchMoveInRect";
// These three also serve AccleRoteComponent as state values: state_ starts as ACCLE_ROTE_BACK and
// switches between BACK and END, while NULL is raised but not stored.
inline const std::string ACCLE_ROTE_END = "ACCLE_ROTE_END";
inline const std::string ACCLE_ROTE_BACK = "ACCLE_ROTE_BACK";
inline const std::string ACCLE_ROTE_NULL = "ACCLE_ROTE_NULL";
// DragFall raises FallThingstartFall once its pour has begun and reacts to FallThingfallEnd raised
// on itself; the two differ in direction as well as in text.
inline const std::string FallThingMoveEnd = "FallThingMoveEnd";
inline const std::string FallThingstartFall = "FallThingstartFall";
inline const std::string FallThingfallEnd = "FallThingfallEnd";
inline const std::string FallThingResume = "FallThingResume";
inline const std::string FallThingPause = "FallThingPause";
inline const std::string MoveForeverCallBack = "MoveForeverCallBack";
inline const std::string MoveDistancePercent = "MoveDistancePercent";
inline const std::string FrameChangeeEnd = "FrameChangeeEnd";
inline const std::string FrameChange = "FrameChange";
inline const std::string cutDountFailed = "cutDountFailed";
inline const std::string cutDountSuccess = "cutDountSuccess";
inline const std::string cutDountEnd = "cutDountEnd";
inline const std::string FryOperateStart = "FryOperateStart";
inline const std::string FryOperatePause = "FryOperatePause";
inline const std::string fryOperateing = "fryOperateing";
inline const std::string fryOperateOk = "fryOperateOk";
inline const std::string fryOperateFailed = "fryOperateFailed";
inline const std::string FryOperateEnd = "FryOperateEnd";
inline const std::string removeNode = "removeNode";
inline const std::string InertiaInvoking = "InertiaInvoking";
inline const std::string InertiaStop = "InertiaStop";
inline const std::string Inertiaing = "Inertiaing";
