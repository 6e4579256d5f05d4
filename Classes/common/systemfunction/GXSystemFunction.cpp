/*
 * Gives the game one static entry point to functions of the Android system. Calls go straight to
 * the SystemFunctionManager singleton, except openUrl, which uses the engine, and saveToAlbum,
 * which writes the file itself and then reports it through refreshDCIM.
 */
#include "common/systemfunction/GXSystemFunction.h"

#include <string>

#include "common/FileUtility.h"
#include "common/systemfunction/android/SystemFunctionManager.h"
#include "eng.h"

namespace {
SystemFunctionManager* bridge() { return SystemFunctionManager::getInstance(); }
}  // namespace

void GXSystemFunction::sendEmail(const char* subject, const char* body) { bridge()->sendEmail(subject, body); }

void GXSystemFunction::sendEmailAndFilePic(const char* subject, const char* body, const char* filePath) {
    // Building a std::string from a null pointer is undefined, so null becomes an empty text.
    auto text = [](const char* chars) { return std::string(chars ? chars : ""); };
    bridge()->sendEmailAndFilePic(text(subject), text(body), text(filePath));
}

void GXSystemFunction::popAlertDialog(const char* message) { bridge()->popAlertDialog(message); }

bool GXSystemFunction::checkNetworkAvailable() { return bridge()->checkNetworkAvailable(); }

bool GXSystemFunction::isTablet() { return bridge()->isTabletAvailable(); }

// Saves under a new .jpg path in dir. The callback, if there is one, gets false when no path could
// be made, the image is null or the write fails. It runs before the refresh, which needs only a
// path and so also follows a failed write.
void GXSystemFunction::saveToAlbum(eng::Image* image, std::function<void(bool)> callback, std::string dir) {
    const std::string path = FileUtility::newStorageFilePath(dir, ".jpg");
    const bool saved = !path.empty() && image && image->saveToFile(path, true);
    if (callback) callback(saved);
    if (!path.empty()) refreshDCIM(path);
}

int GXSystemFunction::listAssetFiles(const std::string& dir) { return bridge()->listAssetFiles(dir); }

void GXSystemFunction::showMoreGame() { bridge()->showMoreGame(); }

void GXSystemFunction::cacheMoreGame() { bridge()->cacheMoreGame(); }

// The mode is ignored: each value shows the same news.
void GXSystemFunction::showNewsBlast(NewsBlastMode) { bridge()->doNewsBlast(); }

void GXSystemFunction::refreshDCIM(const std::string& path) { bridge()->refreshDCIM(path); }

void GXSystemFunction::rateUs() { bridge()->rateUs(); }

void GXSystemFunction::rating() { bridge()->rating(); }

void GXSystemFunction::go2MarketDetail(const std::string& packageName) { bridge()->go2MarketDetail(packageName); }

void GXSystemFunction::contactUs() { bridge()->contactUs(); }

float GXSystemFunction::densityScale() { return bridge()->densityScale(); }

void GXSystemFunction::openUrl(const std::string& url) { eng::openURL(url); }

std::string GXSystemFunction::getSDCardPath() { return bridge()->getSdCardPath(); }
