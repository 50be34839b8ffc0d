// The loader thread record. No scene starts a loader yet, so none ever runs.
#include "shell/loader.h"

#include <atomic>

static std::atomic<unsigned> loaderAbort;

int loaderRunning() { return 0; }

void loaderRequestStop() {
    if (loaderRunning()) loaderAbort.fetch_or(1);
}
