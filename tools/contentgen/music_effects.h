// The music mix's effects, run over whole buffers of a song: a ping-pong echo and a reverb.
// Both are linear and time-invariant, which is what lets the renderer wrap their tails round
// the loop point (music_render.cpp).
#pragma once
#include <cstddef>
#include <vector>

// Adds the echo of `send` to left and right: back on the left after `delay` samples, then on
// the right, each repeat `feedback` times the one before and a little darker.
void echoRun(const std::vector<float>& send, size_t delay, double feedback, int rate,
             std::vector<float>& left, std::vector<float>& right);
// Samples after the last send until the echo has fallen below −80 dB.
size_t echoTail(size_t delay, double feedback);

// Adds the reverb of `send` to left and right: a small hall that falls by 60 dB in `seconds`.
void reverbRun(const std::vector<float>& send, double seconds, int rate, std::vector<float>& left,
               std::vector<float>& right);
// Samples after the last send until the reverb has fallen below −80 dB.
size_t reverbTail(double seconds, int rate);
