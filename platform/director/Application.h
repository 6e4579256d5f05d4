#pragma once
// The application delegate's base. The host (standing in for the Java activity) asks it for the
// GL context, calls its launch handler, and sends background and foreground.
namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();  // the delegate made last, or null

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace eng
