/*
 * Answers questions about what the harness has on screen and what it has recorded, without
 * advancing time. Scene queries start from the director's running scene and look through a
 * transition to its incoming scene. Sounds, log lines and files come from the audio engine, the
 * log capture and the writable folder. For sounds, take a mark before acting and pass it to the
 * query afterwards.
 */
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include "audio/AudioEngine.h"
#include "core/Log.h"
#include "director/Director.h"
#include "director/Transition.h"
#include "harness/Harness.h"
#include "harness/detail/HarnessState.h"
#include "render/Renderer.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"

namespace eng::harness {

namespace {
// The scene being shown: the incoming one while a transition runs.
Scene* shownScene() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (auto* fade = dynamic_cast<TransitionScene*>(running)) return fade->getInScene();
    return running;
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must be released with free.
    // If demangling fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}
}  // namespace

Node* find(const std::string& name) {
    Scene* scene = shownScene();
    if (!scene) return nullptr;
    if (scene->getName() == name) return scene;
    return scene->findChild(name);
}

Vec2 centreOf(const Node* node) {
    if (!node) return Vec2::ZERO;
    const Size& size = node->getContentSize();
    // The centre is taken in the node's own space and then converted: a 100x40 node starts from
    // (50, 20). A null node gives the origin.
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::string layerClassOf(const Scene* scene) {
    if (auto* fade = dynamic_cast<const TransitionScene*>(scene)) scene = fade->getInScene();
    if (!scene) return "";
    // Only direct children are examined, and the first layer wins. Dereferencing the pointer
    // inside typeid yields the object's actual class rather than Layer.
    for (Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<Layer*>(child)) return demangled(typeid(*layer));
    return "";
}

std::string layerClass() { return layerClassOf(Director::getInstance()->getRunningScene()); }

std::vector<std::string> sceneStack() {
    std::vector<std::string> classes;
    // The stack changes as soon as a scene is pushed or replaced, while the running scene changes
    // on the next frame, so this can differ from layerClass between frames.
    for (const Scene* scene : Director::getInstance()->getSceneStack()) classes.push_back(layerClassOf(scene));
    return classes;
}

std::optional<TransitionInfo> transition() {
    auto* fade = dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene());
    if (!fade) return std::nullopt;
    TransitionInfo info{fade->kind(), fade->getDuration(), Color3B::BLACK, fade->getProgress()};
    // Only a TransitionFade carries a colour; other kinds report black.
    if (auto* colourFade = dynamic_cast<TransitionFade*>(fade)) info.color = colourFade->getColor();
    return info;
}

// The reference is to the live record: later frames may add to it, and setUp and tearDown empty
// it.
const std::vector<SceneChange>& sceneChanges() { return detail::state().changes; }

size_t soundMark() { return AudioEngine::getInstance()->mark(); }
std::vector<std::string> soundsSince(size_t mark) { return AudioEngine::getInstance()->effectsPlayedSince(mark); }
std::vector<std::string> musicSince(size_t mark) { return AudioEngine::getInstance()->musicPlayedSince(mark); }

std::vector<std::string> logLines() {
    std::vector<std::string> texts;
    for (const LogLine& line : LogCapture::lines()) texts.push_back(line.text);
    return texts;
}

bool logged(const std::string& text) { return LogCapture::contains(text); }

std::string writablePath() { return FileUtils::getInstance()->getWritablePath(); }

std::vector<std::string> filesWritten() {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    fs::path root = writablePath();
    // Error codes replace exceptions, so a folder that cannot be opened gives an empty list.
    // Directories are walked but not listed: a file a.txt in the subfolder saves appears as
    // saves/a.txt.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) files.push_back(fs::relative(it->path(), root, error).string());
    // Directory iteration has no guaranteed order, so sorting makes results comparable between
    // runs.
    std::sort(files.begin(), files.end());
    return files;
}

bool screenshot(const std::string& pngPath) { return Renderer::saveScreen(pngPath); }

}  // namespace eng::harness
