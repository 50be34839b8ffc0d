// The single background loader thread of a scene, and the helpers its loader procedures use.
#pragma once
#include "shell/scene.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

struct Archive;
struct Surface;

// One loader at a time. `handle` stands for the thread's handle: set by startLoaderThread and
// cleared by the loader thread (release order) after its last store to the scene's globals, so the
// main thread may read those globals once it sees it clear (acquire order). A loader that failed
// leaves it set, as a thread that suspended itself would, and the main thread then ends the game.
struct LoaderThread {
    std::atomic<bool> handle{false};
    std::mutex criticalSection; // held by the main thread while it draws the loading screen
    std::atomic<SceneFunction> loader{nullptr};
    std::atomic<uint32_t> loaderAbort{0}; // bit 0: stop; written by both threads
    std::atomic<bool> failed{false};      // a load step failed (the loader "suspended itself")
    // Main thread only: the worker, and the end signal that tells a finished worker from a busy one.
    std::thread worker;
    std::mutex endLock;
    std::condition_variable ended;
    bool finished = true;
};
extern LoaderThread loaderThread;

// Starts loader on its own thread. Returns 0 on success, 1 when the thread cannot be created,
// −1 when a loader thread already exists.
int startLoaderThread(SceneFunction loader);
// 1 while a loader thread exists and has not finished (a failed loader counts as running).
int loaderRunning();
// Tells a running loader to skip its remaining steps (the window is being destroyed).
void loaderRequestStop();
// Frame procedure, step 1, when the loader failed: waits for the thread to return and forgets it
// (the program then ends).
void loaderForget();
// At shutdown, before the scene's release: stops the loader and waits for it to end, however
// long its current step takes, so that the release never overlaps a load.
void loaderShutdown();

// In a loader procedure: 1 when the remaining steps must be skipped.
int loaderStopped();
// In a loader procedure: a step failed; sets the stop bit and marks the loader as failed.
void loaderFail();
// In a loader procedure: loads the named picture into *target. Returns 0 on success; 1 when
// stopped or failed (the failure is recorded), after which the procedure returns at once. A
// picture smaller than minWidth×minHeight is a failure: an out-of-date data folder, named on stderr.
int loaderPicture(Archive* archive, const char* name, Surface** target, int minWidth = 1, int minHeight = 1);
