#pragma once
// The monkey's hands: one random event of a child hammering the screen, drawn from a seeded
// generator, so that a seed and an event index replay the same game.
#include <random>
#include <string>

namespace host::monkey {

class Events {
public:
    explicit Events(unsigned seed) : random_(seed) {}
    // Plays one event; returns its name for the report ("tap", "drag", "relaunch", ...).
    std::string playOne();

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    struct Point {
        float x, y;
    };
    Point anyPoint();
    Point anyNodeCentre();  // a random visible node's centre, or any point when none shows

    std::mt19937 random_;
};

}  // namespace host::monkey
