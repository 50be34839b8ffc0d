// The stage layer and effect picture families (2/action/more/…), one entry point per source file.
#pragma once
#include "tools/contentgen/build_context.h"

int buildStageBacksA(BuildContext& context);    // back_0 … back_3
int buildStageBacksB(BuildContext& context);    // back_4 … back_6
int buildStageBacksC(BuildContext& context);    // back_7, back_8, back_t
int buildStageFronts(BuildContext& context);    // front_0 … front_t
int buildStageEffectArt(BuildContext& context); // innseki, nirennho, sakura, shinnrei

// The ember spires of stage 4 at night, over the whole canvas (the back layer and the veil share
// it); glowAmount 0 … 1 sets how strongly the lava and embers shine.
struct Canvas;
struct Rng;
void paintEmberRidge(Canvas& canvas, Rng& rng, double glowAmount);
