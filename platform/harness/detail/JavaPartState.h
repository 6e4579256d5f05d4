#pragma once
// The harness's own hold on the stand-in Java part.
namespace eng::harness::detail {

// A fresh Java part: its objects handed to the game's native entries, the answers at their
// defaults, the call record empty.
void plugJavaPart();

}  // namespace eng::harness::detail
