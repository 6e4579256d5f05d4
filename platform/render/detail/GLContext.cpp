/*
 * Opens an OpenGL ES 2 context with no window or surface, through Mesa's surfaceless platform, and
 * tells the rest of the renderer whether GL may be used. ready is the gate: its first call does
 * the whole setup and later calls reuse the answer, so a failed setup is logged once and not tried
 * again. Drawing then goes to frame buffer objects, since the context has no default surface.
 */
#include "render/detail/GLContext.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "core/Log.h"

namespace eng::gl {
namespace {

constexpr const char* kPackages = "libegl-mesa0, libgl1-mesa-dri, libegl-dev and libgles-dev";

// Matches whole words in the space-separated list. A bare strstr would find EGL_KHR_image inside
// EGL_KHR_image_base; here the character after the match is an underscore, so the search moves on.
bool hasExtension(EGLDisplay display, const char* name) {
    const char* list = eglQueryString(display, EGL_EXTENSIONS);
    if (!list) return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

EGLDisplay surfacelessDisplay() {
    // An extension function has to be looked up at run time; null means this EGL does not offer
    // it.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return EGL_NO_DISPLAY;
    EGLint major = 0, minor = 0;
    return eglInitialize(display, &major, &minor) ? display : EGL_NO_DISPLAY;
}

EGLContext es2Context(EGLDisplay display) {
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return EGL_NO_CONTEXT;
    EGLConfig config = EGL_NO_CONFIG_KHR;
    // Either extension lets a context be made without a config. Lacking both, the first config
    // that can render ES 2 is taken.
    if (!hasExtension(display, "EGL_KHR_no_config_context") && !hasExtension(display, "EGL_MESA_configless_context")) {
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(display, wanted, &config, 1, &count) || count == 0) return EGL_NO_CONTEXT;
    }
    // EGL makes an ES 1 context unless the version is asked for.
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    return eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
}

bool makeCurrent() {
    // The hardware driver would win on a machine with a GPU render node, and Mesa's other software
    // driver draws different pixels: only llvmpipe gives the pictures the tests expect.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // Both variables are set before the display is opened, because Mesa reads them while choosing
    // its driver. The final 1 overwrites values already in the environment.
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    EGLDisplay display = surfacelessDisplay();
    if (display == EGL_NO_DISPLAY) {
        logError(
            "Renderer: no EGL display on the surfaceless platform (install %s); nothing is drawn, pictures read "
            "back empty",
            kPackages);
        return false;
    }
    EGLContext context = es2Context(display);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        logError(
            "Renderer: no OpenGL ES 2 context (EGL error 0x%x; install %s); nothing is drawn, pictures read back "
            "empty",
            eglGetError(), kPackages);
        return false;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Another renderer is only logged: drawing still works, so the context is kept.
    if (!renderer || !std::strstr(renderer, "llvmpipe"))
        log("Renderer: GL_RENDERER is \"%s\", not llvmpipe: pixels may differ from the expected pictures",
            renderer ? renderer : "(none)");
    // The display and context live until the process ends: textures and programs are freed late.
    return true;
}

}  // namespace

bool ready() {
    static const bool current = makeCurrent();
    // A context is current on one thread only, so the first call must come from the thread that
    // will draw. A worker asking first would become the owner.
    static const std::thread::id owner = std::this_thread::get_id();
    if (!current) return false;
    if (std::this_thread::get_id() == owner) return true;
    // GL calls on a thread without the context would go nowhere, or worse.
    static std::atomic<bool> told{false};
    // exchange returns the earlier value, so one thread logs even when several arrive together.
    if (!told.exchange(true)) logError("Renderer: GL used off the main thread; nothing is drawn there");
    return false;
}

void startDrawing() {
    // Hands the GL commands issued so far to the driver without waiting for them to finish.
    // Triangles still waiting in DrawBatch are not among them until its flush has run.
    if (ready()) glFlush();
}

}  // namespace eng::gl
