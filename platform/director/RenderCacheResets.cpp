// The caches the director's frames draw from start empty at a fresh launch, so a picture loaded
// by an earlier launch (or test) cannot stand in for a file that is missing now.
#include "core/FreshLaunch.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

namespace eng {
namespace {
const FreshLaunchReset resetSpriteFrames("sprite-frame cache",
                                         [] { SpriteFrameCache::getInstance()->removeSpriteFrames(); });
const FreshLaunchReset resetTextures("texture cache", [] { TextureCache::getInstance()->removeAllTextures(); });
}  // namespace
}  // namespace eng
