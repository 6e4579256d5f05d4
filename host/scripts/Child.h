#pragma once
// What every station's script is built on: the child's hands are the harness's; time passes and
// named moments happen through the caller, so the play-through can print scene changes as they
// come and take a picture at each moment, while a test just lets time pass.
#include <functional>
#include <string>
#include <utility>

namespace script {

// The outcome of a move: done, or where the child got stuck and why.
class Result {
public:
    static Result done() { return Result(""); }
    static Result stuck(std::string why) { return Result(why.empty() ? "stuck" : std::move(why)); }
    explicit operator bool() const { return why_.empty(); }
    const std::string& why() const { return why_; }

private:
    explicit Result(std::string why) : why_(std::move(why)) {}
    std::string why_;
};

class Child {
public:
    using Wait = std::function<void(double seconds)>;
    using Moment = std::function<void(const std::string& name)>;

    Child();  // time through the harness, moments ignored
    Child(Wait wait, Moment moment);

    void wait(double seconds) const;
    void moment(const std::string& name) const;
    Result tap(const std::string& name) const;                            // stuck when there is no such node
    // A visible node of that name, its middle on the screen (a button that slides in has come in).
    Result waitUntilShown(const std::string& name, double within) const;
    // The same, and no action of its own running: a moving button slips from under a tap.
    Result waitUntilStill(const std::string& name, double within) const;
    // Item `item` of the list view of that name, swiped into view across the list and tapped.
    Result chooseListItem(const std::string& listName, int item) const;

private:
    Result waitUntil(const std::string& name, double within, bool still) const;
    Wait wait_;
    Moment moment_;
};

}  // namespace script
