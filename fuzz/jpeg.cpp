// JPEG decoding, through the codec and through the engine's picture.
#include "eng.h"
#include "render/detail/ImageCodecs.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    eng::codec::Decoded decoded;
    std::string error;
    if (eng::codec::decodeJpeg(data, size, decoded, error) &&
        decoded.rgba.size() != size_t(decoded.width) * size_t(decoded.height) * 4)
        __builtin_trap();  // the rows must hold exactly the picture
    eng::RefPtr<eng::Image> image(eng::Image::createWithImageData(data, size));
    fuzz::endOfInput();
    return 0;
}
