/*
 * Drives the game through the harness for the legs, printing scene changes and failures as they
 * are met. Any failure sets failed_, which stays set, so every later check through touchesLanded()
 * is false too. A picture is started on the renderer, waits in started_, and is later taken and
 * handed to the writer; its index, fixed at the start, ties together its file number and its place
 * on the contact sheet. Without pictures writer_ is null and the picture steps do nothing more.
 */
#include "Player.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "BandedPng.h"
#include "harness/Harness.h"
#include "render/Image.h"
#include "render/Renderer.h"

namespace host {

namespace {
constexpr int SHEET_COLUMNS = 4, THUMB_WIDTH = 320, THUMB_HEIGHT = 180, SHEET_GAP = 8;
constexpr unsigned SHEET_BANDS = 8;
constexpr unsigned char SHEET_GREY = 40;
}  // namespace

Player::Player(std::string outDir, bool pictures, eng::Size frame)
    : outDir_(std::move(outDir)),
      frame_(frame),
      writer_(pictures ? std::make_unique<PictureWriter>(THUMB_WIDTH, THUMB_HEIGHT) : nullptr) {
    // Everything already in the folder is deleted, even in a run without pictures, so it must hold
    // nothing worth keeping. The member is used because the parameter has been moved from.
    std::filesystem::remove_all(outDir_);
    std::filesystem::create_directories(outDir_);
}

void Player::reportSceneChanges() {
    const auto& changes = eng::harness::sceneChanges();
    // changesReported_ lasts between calls, so each change is printed once.
    for (; changesReported_ < changes.size(); ++changesReported_) {
        const auto& change = changes[changesReported_];
        if (change.transition.empty())
            std::printf("%8.2fs  %-34s (no transition)\n", change.time, change.layerClass.c_str());
        else
            std::printf("%8.2fs  %-34s %s %.1fs\n", change.time, change.layerClass.c_str(), change.transition.c_str(),
                        change.duration);
    }
    std::fflush(stdout);
}

void Player::advance(double seconds) {
    eng::harness::advance(seconds);
    reportSceneChanges();
}

bool Player::waitFor(const std::string& layerClass, double within) {
    const double step = 0.1;
    // Looks first, then advances: with within at 0.25 the screen is checked at 0, 0.1 and 0.2 s.
    // The layer counts only once its transition is over.
    for (double waited = 0; waited <= within; waited += step) {
        reportSceneChanges();
        if (eng::harness::layerClass() == layerClass && !eng::harness::transition()) return true;
        eng::harness::advance(step);
    }
    fail("expected " + layerClass + " within " + std::to_string(within) + " s, the screen shows '" +
         eng::harness::layerClass() + "'");
    return false;
}

bool Player::tap(const std::string& name) { return played(script::Child().tap(name)); }

std::string Player::nextPicturePath(const std::string& label) const {
    // Three digits, so that a file browser's order is the story's for the story's length.
    char number[16];
    // Taken before the picture joins pictures_: the first, at index 0, becomes "001-".
    std::snprintf(number, sizeof number, "%03zu-", pictures_.size() + 1);
    return outDir_ + "/" + number + label + ".png";
}

void Player::picture(const std::string& label) {
    if (!writer_) return;
    // The renderer holds a limited number of started screens, so the oldest is taken out to make
    // room.
    if (eng::Renderer::startedScreens() >= eng::Renderer::MAX_STARTED_SCREENS) handOverStartedPicture();
    if (!eng::Renderer::startScreen()) {
        fail("no picture of step '" + label + "'");
        return;
    }
    // The path must be made before pictures_ grows, and a screen that failed to start uses up no
    // number.
    started_.push_back({nextPicturePath(label), pictures_.size()});
    pictures_.push_back(started_.back().path);
}

// Needs a writer; both callers check for it. Pictures leave started_ in the order they were
// started. One that can't be taken keeps its number, and its cell on the sheet stays grey.
void Player::handOverStartedPicture() {
    if (started_.empty()) return;
    Started picture = std::move(started_.front());
    started_.pop_front();
    std::vector<unsigned char> pixels = writer_->spareBuffer();
    int width = 0, height = 0;
    if (eng::Renderer::takeScreen(pixels, width, height))
        writer_->writeGlRows(std::move(picture.path), std::move(pixels), width, height, picture.index);
    else
        fail("the picture " + picture.path + " was never drawn");
}

bool Player::finishPictures() {
    if (!writer_) return true;
    while (!started_.empty()) handOverStartedPicture();
    // Started pictures had to be handed over first, as finish() waits only for what is in the
    // writer's queue.
    for (const std::string& path : writer_->finish()) fail("cannot write the picture " + path);
    return !failed_;
}

void Player::keepPicture(const std::string& label, const std::string& fileName) {
    // Loaded before the writer is looked at, so a missing file fails the story even in a run
    // without pictures.
    eng::RefPtr<eng::Image> kept(eng::Image::createWithImageFile(eng::harness::writablePath() + fileName));
    if (!kept) {
        fail("the game wrote no " + fileName);
        return;
    }
    if (!writer_) return;
    std::vector<unsigned char> pixels(kept->getData(), kept->getData() + kept->getDataLen());
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        // Laid over white, since the PNG is saved opaque: 200 at alpha 128 becomes (25600 + 255 *
        // 127) / 255 = 227, and at alpha 255 nothing changes.
        for (size_t c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<unsigned char>((pixels[i + c] * alpha + 255 * (255 - alpha)) / 255);
        pixels[i + 3] = 255;
    }
    pictures_.push_back(nextPicturePath(label));
    // May reach the writer before screens started earlier; the index still puts it in its own
    // slot.
    writer_->write(pictures_.back(), std::move(pixels), kept->getWidth(), kept->getHeight(), pictures_.size() - 1);
}

void Player::fail(const std::string& why) {
    failed_ = true;
    std::printf("story stopped: %s\n", why.c_str());
}

bool Player::writeContactSheet() {
    if (!writer_ || pictures_.empty()) return false;
    finishPictures();
    const std::vector<PictureWriter::Thumbnail>& thumbs = writer_->thumbnails();
    // Rounded up: 9 pictures need (9 + 3) / 4 = 3 rows, a sheet of 1320 x 572.
    const int rows = static_cast<int>((pictures_.size() + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
    const int width = SHEET_COLUMNS * (THUMB_WIDTH + SHEET_GAP) + SHEET_GAP,
              height = rows * (THUMB_HEIGHT + SHEET_GAP) + SHEET_GAP;
    // A sheet row: grey, crossed by the rows of the thumbnails of its cell row, each thumbnail
    // centred in its cell.
    auto rowAt = [&thumbs, rows](int y, unsigned char* rgb) {
        std::fill(rgb, rgb + static_cast<size_t>(width) * 3, SHEET_GREY);
        const int cellRow = (y - SHEET_GAP) / (THUMB_HEIGHT + SHEET_GAP);
        // The top gap needs its own test, because division rounds towards zero: y = 3 gives -5 /
        // 188 = 0, the first cell row.
        if (y < SHEET_GAP || cellRow >= rows) return;
        for (int column = 0; column < SHEET_COLUMNS; ++column) {
            const size_t index = static_cast<size_t>(cellRow) * SHEET_COLUMNS + column;
            // The last cell row may be only partly filled.
            if (index >= thumbs.size()) return;
            const PictureWriter::Thumbnail& thumb = thumbs[index];
            // A phone picture's thumbnail is 147 high, so in the first cell row it starts at 8 +
            // 33 / 2 = 24.
            const int top = SHEET_GAP + cellRow * (THUMB_HEIGHT + SHEET_GAP) + (THUMB_HEIGHT - thumb.height) / 2;
            if (y < top || y >= top + thumb.height) continue;
            const int left = SHEET_GAP + column * (THUMB_WIDTH + SHEET_GAP) + (THUMB_WIDTH - thumb.width) / 2;
            std::copy_n(&thumb.rgb[static_cast<size_t>(y - top) * thumb.width * 3],
                        static_cast<size_t>(thumb.width) * 3, rgb + static_cast<size_t>(left) * 3);
        }
    };
    // Many screens' worth of pixels, and nothing else to do meanwhile: compressed in bands side by side.
    std::vector<unsigned char> png;
    // The band threads call rowAt at once; it only reads the thumbnails, which no worker changes
    // after finishPictures().
    return encodeBandedPng(width, height, SHEET_BANDS, rowAt, png) &&
           PictureWriter::writeFile(outDir_ + "/contact-sheet.png", png);
}

script::Child Player::child() {
    // Both callbacks hold this player, so the child must not outlive it.
    return script::Child([this](double seconds) { advance(seconds); },
                         [this](const std::string& moment) { picture(moment); });
}

bool Player::played(const script::Result& result) {
    if (!result) fail(result.why());
    // After a failed result the refused touches are left for the next check to report.
    return static_cast<bool>(result) && touchesLanded();
}

bool Player::touchesLanded() {
    const std::vector<std::string> refused = eng::harness::refusedTouches();
    // Each refusal is reported once, with the layer on screen now, which may not be the one that
    // was touched.
    for (; refusedReported_ < refused.size(); ++refusedReported_)
        fail(refused[refusedReported_] + " on " + eng::harness::layerClass());
    return !failed_;
}

}  // namespace host
