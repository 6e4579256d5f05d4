#include "studio/detail/ScenePictures.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace eng::studio {
namespace {

// The keys under which the node and widget kinds name their pictures.
constexpr const char* kPictureKeys[] = {"file",          "normal",
                                        "pressed",       "disabled",
                                        "background",    "backgroundSelected",
                                        "cross",         "backgroundDisabled",
                                        "crossDisabled", "backgroundImage"};

bool isPictureKey(const char* key) {
    return std::any_of(std::begin(kPictureKeys), std::end(kPictureKeys),
                       [key](const char* pictureKey) { return std::strcmp(key, pictureKey) == 0; });
}

// "file" also names nested scenes and sounds: only picture endings count.
bool namesPicture(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    std::string ending = dot == std::string::npos ? "" : name.substr(dot);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".png" || ending == ".jpg" || ending == ".jpeg";
}

}  // namespace

std::vector<std::string> picturesNamedIn(const rapidjson::Value& root) {
    std::vector<std::string> pictures;
    // A stack of its own rather than recursion: the file decides how deep it goes.
    std::vector<const rapidjson::Value*> pending{&root};
    while (!pending.empty()) {
        const rapidjson::Value& value = *pending.back();
        pending.pop_back();
        if (value.IsArray()) {
            for (const rapidjson::Value& item : value.GetArray()) pending.push_back(&item);
        } else if (value.IsObject()) {
            for (const auto& member : value.GetObject()) {
                if (!member.value.IsString()) {
                    pending.push_back(&member.value);
                    continue;
                }
                std::string name(member.value.GetString(), member.value.GetStringLength());
                if (isPictureKey(member.name.GetString()) && namesPicture(name)) pictures.push_back(std::move(name));
            }
        }
    }
    return pictures;
}

}  // namespace eng::studio
