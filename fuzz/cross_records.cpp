// libFuzzer target: the cross-promotion reply decoders on any bytes. Each decoder must return
// its neutral result for whatever the server sends, without a fault or a read outside the body.
#include <cstddef>
#include <cstdint>

#include "cross/CrossJson.h"
#include "eng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::LogCapture::setEcho(false);
    const char* body = reinterpret_cast<const char*>(data);
    cross_json::replyStatus(body, size);
    cross_json::decodeIconList(body, size);
    cross_json::decodeImgRecord(body, size);
    cross_json::decodeOneIcon(body, size);
    eng::LogCapture::clear();  // the capture would otherwise grow with every input
    return 0;
}
