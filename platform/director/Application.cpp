/*
 * Tracks the delegate constructed last; destroying an earlier one leaves the newer one registered.
 */
#include "director/Application.h"

namespace eng {
namespace {
Application* g_instance = nullptr;
}
Application::Application() { g_instance = this; }
Application::~Application() {
    if (g_instance == this) g_instance = nullptr;
}
Application* Application::getInstance() { return g_instance; }
}  // namespace eng
