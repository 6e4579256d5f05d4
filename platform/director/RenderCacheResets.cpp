// The caches the director's frames draw from start empty at a fresh launch, so a picture loaded
// by an earlier launch (or test) cannot stand in for a file that is missing now.
#include "core/FreshLaunch.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

namespace eng {
namespace {
// They go with the director at a relaunch too: the new activity brings a new GL surface.
const RelaunchReset resetSpriteFrames("sprite-frame cache",
                                      [] { SpriteFrameCache::getInstance()->removeSpriteFrames(); });
const RelaunchReset resetTextures("texture cache", [] { TextureCache::getInstance()->removeAllTextures(); });
}  // namespace
}  // namespace eng
