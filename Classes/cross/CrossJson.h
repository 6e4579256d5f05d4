#pragma once
// The cross-promotion replies, decoded. Each decoder is one function over the reply's bytes, so
// that a fuzzer can drive it. Nothing here trusts the reply: a wrong type reads as its neutral
// value with a log line, deep nesting cannot overflow the stack, a body over the reply limit
// reads as no data.
#include <cstddef>
#include <vector>

#include "cross/CrossRecords.h"

namespace cross_json {

constexpr size_t MAX_REPLY_BYTES = 1u << 20;
// What `replyStatus` answers for a "ret" that is there but is not a 32-bit integer.
constexpr int BAD_STATUS = -1;

// "ret" of a reply: 0 when it is missing or the body is not a JSON object.
int replyStatus(const char* data, size_t size);
std::vector<IconData> decodeIconList(const char* data, size_t size);
ImgData decodeImgRecord(const char* data, size_t size);
IconData decodeOneIcon(const char* data, size_t size);

}  // namespace cross_json
