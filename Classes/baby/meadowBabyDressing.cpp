// What the baby wears: pieces of the care rules' wardrobe shown on the armature's slots, the hair
// style's own pictures, and the quilt.
#include <cctype>

#include "baby/meadowBabyCareLogic.h"
#include "baby/meadowBabyNode.h"
#include "common/SoundPlayer.h"

namespace {

constexpr int kQuiltPictureTag = 10;
constexpr int kLastPairedPiece = 4;  // shoes and earrings come in pieces 0 to 4
// Indexed by the left shoe's piece, because the right slot holds its pictures in another order:
// left piece 1 goes with right piece 4. kRightEarring works the same way for earrings.
const int kRightShoe[] = {0, 4, 3, 2, 1};
const int kRightEarring[] = {4, 0, 3, 2, 1};
const int kHairDown[] = {1, 0, -1, 2, 3};  // by hair style digit 1 to 5
const std::string kHairFolder = "stageart/PNG/hairsalon/hair/";

meadowBabyCareLogic* rules() { return meadowBabyCareLogic::getInstance(); }

// The picture's whole texture as a frame; null when there is no such picture.
eng::SpriteFrame* frameOfPicture(const std::string& path) {
    // A style without its own picture is an ordinary case: redressHair() takes the null as a sign
    // to leave the slot's piece as it is.
    if (!eng::FileUtils::getInstance()->isFileExist(path)) return nullptr;
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(path);
    if (!texture) return nullptr;
    const eng::Size size = texture->getContentSize();
    return eng::SpriteFrame::createWithTexture(texture, {0, 0, size.width, size.height});
}

}  // namespace

eng::SkeletonSlot* meadowBabyNode::slot(const std::string& name) const {
    // Without an armature each slot is null, so callers test the result before using it.
    return display ? display->getSlot(name) : nullptr;
}

void meadowBabyNode::wear(const std::string& slotName, int piece) {
    if (eng::SkeletonSlot* shown = slot(slotName)) shown->setDisplayIndex(piece);
    // Written even when this baby has no such slot on show: the wardrobe is the record, and
    // hideClothes() puts it on whichever baby node asks.
    rules()->setWardrobe(slotName, piece);
}

void meadowBabyNode::takeOff(const std::string& slotName) { wear(slotName, -1); }

bool meadowBabyNode::toggle(const std::string& slotName, int piece) {
    // Any worn piece counts as worn: with piece 2 on, asking for 3 takes 2 off, and a second
    // request puts 3 on. The result is true when something was taken off.
    if (rules()->getWardrobe(slotName) == -1) {
        wear(slotName, piece);
        return false;
    }
    takeOff(slotName);  // whatever piece was asked for
    return true;
}

void meadowBabyNode::getClothes(const std::string& item) {
    dress(item);
    celebrate();
}

void meadowBabyNode::dress(const std::string& item) {
    if (item.empty()) {
        eng::log("meadowBabyNode: an item without a name; nothing changes");
        return;
    }
    // Only the last character is the piece number: "suit0" is group "suit", piece 0, while "hat12"
    // becomes group "hat1", which matches nothing. The cast is needed because isdigit() is
    // undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(item.back()))) {
        eng::log("meadowBabyNode: item \"%s\" does not end in a piece number; nothing changes", item.c_str());
        return;
    }
    const std::string group = item.substr(0, item.size() - 1);
    const int piece = item.back() - '0';

    // The two lists are read by the same index, so an entry added to one needs its partner at the
    // same place in the other.
    static const std::vector<std::string> bodyGroups = {"clothes", "suit", "pants", "necklace"};
    static const std::vector<std::string> bodySlots = {"clothes4", "suit4", "pants1", "necklace0"};
    for (size_t i = 0; i < bodyGroups.size(); ++i) {
        if (group != bodyGroups[i]) continue;
        const bool tookOff = toggle(bodySlots[i], piece);
        if (group == "suit") {
            // A suit takes the place of clothes and pants. Piece 0 also has a second part in
            // "suit444": the first "suit0" shows both parts, the next one removes both.
            takeOff("clothes4");
            takeOff("pants1");
            if (piece == 0 && !tookOff)
                wear("suit444", 0);
            else
                takeOff("suit444");
        } else if (group == "pants" || group == "clothes") {
            // The other way round, clothes or pants remove both parts of a suit. A necklace goes
            // with either and removes nothing.
            takeOff("suit4");
            takeOff("suit444");
        }
        return;
    }
    // The pair tables have five entries, so a name such as "shoes7" must stop here, before it is
    // used as an index and before the left side has changed.
    if ((group == "shoes" || group == "earring") && piece > kLastPairedPiece) {
        eng::log("meadowBabyNode: there is no %s piece %d; nothing changes", group.c_str(), piece);
        return;
    }
    if (group == "shoes") {
        // The left shoe decides for the pair and the right one follows it, so the two cannot drift
        // apart through this path.
        const bool tookOff = toggle("leftshoes4", piece);
        if (tookOff)
            takeOff("rightshoes4");
        else
            wear("rightshoes4", kRightShoe[piece]);
    } else if (group == "hat") {
        toggle("hat3", piece);
    } else if (group == "earring") {
        const bool tookOff = toggle("leftearring5", piece);
        if (tookOff)
            takeOff("rightearring4");
        else
            wear("rightearring4", kRightEarring[piece]);
    } else if (group == "ring") {
        toggle("ring", 0);  // one ring, whatever the number
    }
}

void meadowBabyNode::celebrate() {
    if (eng::ParticleSystem* sparkle = eng::ParticleSystemQuad::create("particles/finish.plist")) {
        const eng::Size size = getContentSize();
        sparkle->setPosition(size.width / 2, size.height / 2);
        addChild(sparkle);
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/done.mp3");
}

void meadowBabyNode::hideClothes() {
    // The order matters: all slots are emptied first so that nothing from the armature's default
    // look remains, then the recorded pieces go on, and the hair style comes last because its
    // pictures replace those of the hair pieces.
    for (const std::string& name : meadowBabyCareLogic::wardrobeSlots)
        if (eng::SkeletonSlot* shown = slot(name)) shown->setDisplayIndex(-1);
    for (const auto& [name, piece] : rules()->getWardrobeEntries())
        if (eng::SkeletonSlot* shown = slot(name)) shown->setDisplayIndex(piece);
    const std::string style = rules()->getHairStyle();
    if (!style.empty()) redressHair(style);
}

void meadowBabyNode::redressHair(const std::string& style) {
    // The piece is the third character from the end: "hair2_1" gives 2, so slot "hair" shows piece
    // 2 and "hair3_1_down" shows kHairDown[1], which is 0. A shorter name yields '\0' and is
    // refused by the range test.
    const char digit = style.size() >= 3 ? style[style.size() - 3] : '\0';
    if (digit < '1' || digit > '5') {
        eng::log("meadowBabyNode: hair style \"%s\" names no hair piece 1 to 5; the hair stays", style.c_str());
        return;
    }
    // The style becomes part of a file path below, and a separator would make it point to another
    // folder.
    if (style.find_first_of("/\\") != std::string::npos) {
        eng::log("meadowBabyNode: hair style \"%s\" is not a picture name; the hair stays", style.c_str());
        return;
    }
    const int piece = digit - '0';
    // A style's own pictures replace the slot's pieces; without them the pieces stay.
    auto show = [this](const std::string& slotName, int index, const std::string& picture) {
        eng::SkeletonSlot* shown = slot(slotName);
        if (!shown) return;
        shown->setDisplayIndex(index);
        if (eng::SpriteFrame* frame = frameOfPicture(picture)) shown->getDisplay()->setSpriteFrame(frame);
    };
    show("hair", piece, kHairFolder + style + ".png");
    show("hair3_1_down", kHairDown[piece - 1], kHairFolder + style + "_down.png");
}

void meadowBabyNode::setQuiltVisible(bool visible) {
    eng::SkeletonSlot* quilt = slot("quilt0");
    if (!quilt) return;
    // changeQuilt() goes by this flag and ignores a new picture while the quilt is hidden.
    quiltVisible = visible;
    quilt->setDisplayIndex(visible ? 0 : -1);
}

void meadowBabyNode::changeQuilt(const std::string& picture) {
    eng::SkeletonSlot* quilt = slot("quilt0");
    if (!quilt || !quiltVisible) return;
    eng::Sprite* cover = eng::Sprite::create(picture);
    // Tested before the slot is touched, so a missing picture leaves the old cover in place.
    if (!cover) {
        eng::log("meadowBabyNode: no quilt picture \"%s\"; the quilt stays", picture.c_str());
        return;
    }
    quilt->setDisplayIndex(0);
    eng::Sprite* slotPicture = quilt->getDisplay();
    slotPicture->removeChildByTag(kQuiltPictureTag);
    // The slot's own picture is made invisible and only carries the cover. Cascading has to be
    // off, or the cover, as its child, would turn invisible with it. The old cover was removed by
    // its tag, so covers do not pile up.
    slotPicture->setCascadeOpacityEnabled(false);
    slotPicture->setOpacity(0);
    const eng::Size size = slotPicture->getContentSize();
    cover->setPosition(size.width / 2, size.height / 2);
    slotPicture->addChild(cover, 0, kQuiltPictureTag);
    cover->runAction(eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.03f), eng::ScaleTo::create(0.5f, 1.0f)));
}
