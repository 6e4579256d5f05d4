#include "Child.h"

#include "harness/Harness.h"
#include "scene/Node.h"

namespace h = eng::harness;

namespace script {

Child::Child() : Child(nullptr, nullptr) {}

Child::Child(Wait wait, Moment moment) : wait_(std::move(wait)), moment_(std::move(moment)) {
    if (!wait_) wait_ = [](double seconds) { h::advance(seconds); };
}

void Child::wait(double seconds) const { wait_(seconds); }

void Child::moment(const std::string& name) const {
    if (moment_) moment_(name);
}

Result Child::tap(const std::string& name) const {
    if (h::tap(name)) return Result::done();
    return Result::stuck("no '" + name + "' to tap on " + h::layerClass());
}

Result Child::waitUntilShown(const std::string& name, double within) const {
    constexpr double step = 0.1;
    for (double waited = 0; waited <= within; waited += step) {
        eng::Node* node = h::find(name);
        if (node && node->isVisible()) return Result::done();
        wait(step);
    }
    return Result::stuck("no " + name + " within " + std::to_string(within) + " s");
}

}  // namespace script
