#pragma once
// The library's native start entry, called by the Java part (here the host) once the library is
// loaded: it makes the application object, which the engine then drives.
#include "eng.h"

extern "C" void game_app_init(JNIEnv* env);
