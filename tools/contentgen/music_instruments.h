// The music synthesizer's instruments: one note at a time into scratch buffers that the
// renderer (music_render.cpp) pans and mixes; and the drum kit's pieces.
#pragma once
#include <cstddef>
#include <vector>

#include "tools/contentgen/music_score.h"

struct NoteSound {
    double pitch = 69;    // MIDI note number
    double glideFrom = 0; // MIDI pitch to slide from, 0 for none
    size_t held = 0;      // samples the key is down
    double velocity = 1;
};

// Samples a note sounds in all: the key held plus the release until it has fallen by 60 dB.
size_t instrumentNoteLength(const Instrument& in, size_t held, int rate);

// Renders a pitched note (every kind but kit) into left[0 … count) and, for kinds that have
// width of their own (saw), right[0 … count); both start zeroed. Returns true when it wrote
// both channels, false when it wrote a mono signal into left only.
bool instrumentRenderNote(const Instrument& in, const NoteSound& note, int rate, float* left, float* right,
                          size_t count);

// False for the instruments whose tone filter the renderer runs once over the sum of all their
// notes, at half rate: saws with no sweep (the filter never moves, so one serves every note)
// and a cutoff of 4 kHz at most.
bool instrumentFiltersEachNote(const Instrument& in);
// That shared filter, over an instrument's own stereo bus.
void instrumentFilterBus(const Instrument& in, float* left, float* right, size_t count, int rate);

// One strike of a kit piece at full level, mono, trailing silence cut.
std::vector<float> drumRender(int drum, int rate);
// Where each piece stands in the stereo picture, −1 … 1 (before the kit's own pan).
double drumPan(int drum);
