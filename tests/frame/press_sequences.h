// press_sequences.h: presses and releases between frames, and the counter
// they must leave after each frame, for the keys and the pads' buttons alike.
#pragma once
#include <vector>

// Events between frames, then the counter after the frame.
struct Step {
    std::vector<bool> events;  // true press, false release, in order
    int counter;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

inline const std::vector<Sequence>& press_sequences() {
    static const std::vector<Sequence> sequences = {
        {"held three frames", {{{true}, 1}, {{}, 2}, {{}, 3}, {{false}, 0}, {{}, 0}}},
        {"tap between frames", {{{true, false}, 1}, {{}, 0}}},
        {"two taps between frames cancel out", {{{true, false, true, false}, 0}}},
        {"released and pressed again", {{{true}, 1}, {{false, true}, 2}, {{false}, 0}}},
        {"tap right after a release", {{{true}, 1}, {{false}, 0}, {{true, false}, 1}, {{}, 0}}},
    };
    return sequences;
}
