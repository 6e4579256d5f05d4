// Sprite-frame atlases: the frames of one atlas file cut from a small texture, each drawn as a
// sprite into a render texture, then the file's frames removed again.
#include "eng.h"
#include "support/FuzzSupport.h"

namespace {

constexpr int kFramesDrawn = 16;  // enough to reach every format's frame; keeps an input quick

eng::Texture2D* sheet() {
    static eng::Texture2D* texture = [] {
        std::vector<unsigned char> rgba(16 * 16 * 4, 200);
        eng::Texture2D* made = eng::Texture2D::createWithImage(eng::Image::createWithRawData(rgba.data(), 16, 16));
        made->retain();
        return made;
    }();
    return texture;
}

eng::RenderTexture* target() {
    static eng::RenderTexture* made = [] {
        eng::RenderTexture* texture = eng::RenderTexture::create(32, 32);
        texture->retain();
        return texture;
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    const std::string file = fuzz::putFile("fuzz_atlas.plist", data, size);
    auto* cache = eng::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(file, sheet());
    const eng::ValueMap root = eng::FileUtils::getInstance()->getValueMapFromFile(file);
    const eng::Value& frames = eng::valueForKey(root, "frames");
    if (frames.getType() == eng::Value::Type::Map) {
        int drawn = 0;
        for (const auto& entry : frames.asValueMap()) {
            if (drawn++ == kFramesDrawn) break;
            eng::SpriteFrame* frame = cache->getSpriteFrameByName(entry.first);
            if (!frame) continue;
            eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(frame);
            sprite->setPosition(16, 16);
            target()->beginWithClear(0, 0, 0, 0);
            target()->visit(sprite);
            target()->end();
        }
    }
    cache->removeSpriteFramesFromFile(file);
    fuzz::endOfInput();
    return 0;
}
