// The music generator's code (tools/contentgen/music_*.cpp) built into the test program, so that
// the tests can read scores and render and encode them in process: the generator is a program,
// not a library. Its files keep their private names apart, so one unit can hold them all.
#include "tools/contentgen/music_drums.cpp"
#include "tools/contentgen/music_effects.cpp"
#include "tools/contentgen/music_encode.cpp"
#include "tools/contentgen/music_instruments.cpp"
#include "tools/contentgen/music_mml.cpp"
#include "tools/contentgen/music_render.cpp"
#include "tools/contentgen/music_score.cpp"
