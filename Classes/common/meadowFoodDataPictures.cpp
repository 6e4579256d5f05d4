// The decoration picture builders of the game-progress data; no screen of this game calls them.
#include <cstdio>
#include <sstream>

#include "common/FilePathUtil.h"
#include "common/PXImageColorSpace.h"
#include "common/meadowFoodData.h"
#include "eng.h"

namespace {

constexpr const char* kDonutDecFolder = "meadow/PNG/sandbeach_donut_dec/";

// Expands a printf pattern into a path. The result is cut at 255 characters, since the buffer also
// holds the terminator. Arguments travel as C varargs, so a std::string has to be passed as
// c_str().
template <class... Args>
std::string format(const char* pattern, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// Picture number and mirroring of a "colorful" tooth decoration by tooth type.
std::pair<int, bool> colorfulPicture(int type) {
    // Types 3 to 5 and 9 to 11 reuse the pictures of the opposite types, mirrored: type 2 gives
    // picture 3 plain, type 3 gives picture 3 flipped. Types 0 to 11 thus need only pictures 1, 2,
    // 3, 7, 8 and 9.
    switch (type) {
        case 3:
            return {3, true};
        case 4:
            return {2, true};
        case 5:
            return {1, true};
        case 9:
            return {9, true};
        case 10:
            return {8, true};
        case 11:
            return {7, true};
        default:
            return {type + 1, false};
    }
}

// Splits at commas and reads each piece with atoi, so a piece that is no number counts as 0:
// "10,,20" gives 10, 0, 20. Empty text gives an empty vector.
std::vector<int> integersOf(const std::string& text) {
    std::vector<int> numbers;
    std::stringstream pieces(text);
    std::string piece;
    while (std::getline(pieces, piece, ',')) numbers.push_back(std::atoi(piece.c_str()));
    return numbers;
}

// Recolours the plain tooth picture with entry `index` of hsv.plist. File numbers start at 1, so
// type 0 reads tooth1.png. The plist is read and parsed anew on each call, and a failed step ends
// in null.
eng::Sprite* tintedTooth(int type, int index) {
    auto* files = eng::FileUtils::getInstance();
    const std::string picture = files->fullPathForFilename(format("meadow/PNG/tooth_dec/tooth/tooth%d.png", type + 1));
    eng::RefPtr<eng::Image> image(picture.empty() ? nullptr : eng::Image::createWithImageFile(picture));
    if (!image) {
        eng::log("meadowFoodData: no tooth picture for type %d", type);
        return nullptr;
    }
    const eng::ValueVector entries = eng::readPlist(files->getStringFromFile("hsv.plist")).asValueVector();
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        eng::log("meadowFoodData: hsv.plist has no entry %d", index);
        return nullptr;
    }
    const std::vector<int> hsb = integersOf(entries[index].asString());
    // The three numbers are indexed below, so a shorter entry has to stop here; numbers after the
    // third are ignored.
    if (hsb.size() < 3) {
        eng::log("meadowFoodData: hsv.plist entry %d is not hue,saturation,brightness", index);
        return nullptr;
    }
    eng::Image* tinted = PXImageColorSpace::imageWithHSB(image.get(), hsb[0], hsb[1], hsb[2]);
    eng::Texture2D* texture = tinted ? eng::Texture2D::createWithImage(tinted) : nullptr;
    return texture ? eng::Sprite::createWithTexture(texture) : nullptr;
}

}  // namespace

// `type` matters only for "colorful" and "tooth". Another category serves as both folder and file
// prefix: "star" with index 2 asks for meadow/PNG/tooth_dec/star/star2.png. Apart from "tooth",
// pictures are looked up by sprite frame name, and no sheet is loaded here.
eng::Sprite* meadowFoodData::getDecrationSprite(int type, std::string category, int index) {
    if (category == "colorful") {
        const auto [number, mirrored] = colorfulPicture(type);
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(
            format("meadow/PNG/tooth_dec/colorful/tooth%d_%d.png", number, index));
        if (sprite) sprite->setFlippedX(mirrored);
        return sprite;
    }
    if (category == "tooth") return tintedTooth(type, index);
    return eng::Sprite::createWithSpriteFrameName(
        format("meadow/PNG/tooth_dec/%s/%s%d.png", category.c_str(), category.c_str(), index));
}

std::vector<std::string> meadowFoodData::getDecorationPath(const std::string& category, int number) {
    std::vector<std::string> paths;
    if (category == "glitter") {
        auto* frames = eng::SpriteFrameCache::getInstance();
        // The sheet has to be in the frame cache before the lookups below. Frames 0 to 6 that are
        // absent are skipped, so a position in the result need not equal the frame number.
        frames->addSpriteFramesWithFile("meadow/PNG/sandbeach_donut_dec/glitter/Plist.plist");
        for (int i = 0; i <= 6; ++i) {
            std::string name = format("meadow/PNG/sandbeach_donut_dec/glitter/%d_%d.png", number, i);
            if (frames->getSpriteFrameByName(name)) paths.push_back(std::move(name));
        }
        return paths;
    }
    // One path, built without checking that the file exists.
    paths.push_back(format("%s%s/%d.png", kDonutDecFolder, category.c_str(), number));
    return paths;
}

std::vector<std::string> meadowFoodData::getIconPath(const std::string& category) {
    std::vector<std::string> paths;
    // The "no" picture comes first, which puts icon 0 at position 1; for "cream" icon 0 is at
    // position 0.
    if (category != "cream") paths.push_back("UI/decorate/no.png");
    const std::string folder = std::string(kDonutDecFolder) + "icon/" + category;
    // Only the number of files is known, so the folder has to hold 0.png, 1.png and so on without
    // gaps. Another file in it would add a path that leads nowhere.
    const int count = FilePathUtil::getFileNum(folder);
    for (int i = 0; i < count; ++i) paths.push_back(format("%s/%d.png", folder.c_str(), i));
    return paths;
}
