// The loader thread record and the loader procedures' helpers.
#include "shell/loader.h"

#include "graphics/picture.h"
#include "platform/clock.h"

#include <system_error>

// Runs one scene loader at a time on a worker thread. handle says that a load is still pending,
// and a failed load keeps it set; finished says that the thread body has ended and can be joined.
// Stopping is cooperative: loaderAbort is a request, which the loader notices when it calls
// loaderStopped or loaderPicture. An ended worker stays joinable until a later call here joins it.
LoaderThread loaderThread;

static void loaderBody(SceneFunction loader) {
    loader();
    // After a failure handle stays set, so loaderRunning keeps answering 1 until loaderForget or
    // loaderShutdown clears it. The release pairs with the acquire in loaderRunning: whoever reads
    // false also sees what the loader wrote.
    if (!loaderThread.failed.load()) loaderThread.handle.store(false, std::memory_order_release);
    std::lock_guard<std::mutex> lock(loaderThread.endLock);
    loaderThread.finished = true;
    loaderThread.ended.notify_all();
}

// Called once the handle is clear. A loader clears it only after its procedure has returned (a
// failed one never does), so a worker still there has at most its end signal left to send: join
// it, rather than wait for that signal and refuse the next loader in the meantime.
static void joinFinishedWorker() {
    if (loaderThread.worker.joinable()) loaderThread.worker.join();
}

int startLoaderThread(SceneFunction loader) {
    if (loaderThread.handle.load(std::memory_order_acquire)) return -1;
    joinFinishedWorker();
    loaderThread.loader.store(loader);
    loaderThread.loaderAbort.store(0);
    loaderThread.failed.store(false);
    loaderThread.finished = false;
    loaderThread.handle.store(true, std::memory_order_release);
    try {
        loaderThread.worker = std::thread(loaderBody, loader);
    } catch (const std::system_error&) {
        loaderThread.handle.store(false);
        loaderThread.loader.store(nullptr);
        loaderThread.finished = true;
        return 1;
    }
    if (platformDeterministicThreads()) {
        std::unique_lock<std::mutex> lock(loaderThread.endLock);
        loaderThread.ended.wait(lock, [] { return loaderThread.finished; });
    }
    return 0;
}

int loaderRunning() {
    if (loaderThread.handle.load(std::memory_order_acquire)) return 1;
    joinFinishedWorker();
    return 0;
}

void loaderRequestStop() {
    if (loaderRunning()) loaderThread.loaderAbort.fetch_or(1);
}

// Joins the worker without a time limit: every loader step is bounded and looks at the stop bit
// between steps, so the thread always ends, and nothing it still touches (the record's lock, the
// mixer) may be freed or left running while it does. The record is then as if no loader had run.
static void joinWorker() {
    if (loaderThread.worker.joinable()) loaderThread.worker.join();
    loaderThread.handle.store(false);
    loaderThread.loader.store(nullptr);
    loaderThread.loaderAbort.store(0);
    loaderThread.failed.store(false);
}

void loaderForget() {
    // A failed loader returns right after its failing step.
    joinWorker();
}

void loaderShutdown() {
    if (!loaderThread.worker.joinable()) return;
    loaderThread.loaderAbort.fetch_or(1);
    joinWorker();
}

int loaderStopped() {
    return (loaderThread.loaderAbort.load() & 1) != 0;
}

void loaderFail() {
    loaderThread.failed.store(true);
    // Makes later loaderPicture calls return at once, so the loader's remaining pictures are
    // skipped.
    loaderThread.loaderAbort.fetch_or(1);
}

int loaderPicture(Archive* archive, const char* name, Surface** target, int minWidth, int minHeight) {
    if (loaderStopped()) return 1;
    if (pictureLoad(archive, name, target, minWidth, minHeight) != 0) {
        loaderFail();
        return 1;
    }
    return 0;
}
