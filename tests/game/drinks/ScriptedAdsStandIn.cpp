// The scripted ad answers of the shell's tests, compiled into this program too: the end of the
// story behaves differently with a full-screen ad on screen.
#include "../shell/ScriptedAds.cpp"
