/*
 * Passes a promoted game's link to the system only after the store-link test, and only then lowers
 * the ad flag.
 */
#include "cross/CrossStorePage.h"

#include "common/systemfunction/GXSystemFunction.h"
#include "cross/CrossPaths.h"
#include "cross/HttpConst.h"

namespace cross_store {

void openPage(const std::string& link) {
    if (!cross_paths::isStoreLink(link)) return;
    GXSystemFunction().openUrl(link);
    HttpConst::setIsCanShowAd(false);
}

}  // namespace cross_store
