#pragma once
// The running launch activity, found through the static field "actInstance" of its Java class.
#include <jni.h>

#include <string>

class JNiLunchActivityClass {
public:
    static const char* ACTIVITY_CLASSName;  // "com/common/android/LaunchActivity"

    static jobject getContext();                     // null while the activity is not known
    static jclass getClass();                        // null before getContext() found the class
    static int callIntFun(const std::string& name);  // the activity's "()I" method; 0 when unknown
    static void destroy() {}

private:
    static jclass _launchActivityClass;  // global
    static jobject context;              // global
};
