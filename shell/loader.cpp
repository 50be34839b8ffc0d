// The loader thread record and the loader procedures' helpers.
#include "shell/loader.h"

#include "graphics/picture.h"
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <system_error>

// Runs one scene loader at a time on a worker thread. handle says that a load is still pending,
// and a failed load keeps it set; finished says that the thread body has ended and can be joined.
// Stopping is cooperative: loaderAbort is a request, which the loader notices when it calls
// loaderStopped or loaderPicture. An ended worker stays joinable until a later call here joins it.
LoaderThread loaderThread;

// How long shutdown waits for a loader step (decoding a song, say) before leaving it behind.
static const auto shutdownPatience = std::chrono::seconds(10);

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

static void joinFinishedWorker() {
    if (!loaderThread.worker.joinable()) return;
    std::unique_lock<std::mutex> lock(loaderThread.endLock);
    if (!loaderThread.finished) return;
    lock.unlock();
    loaderThread.worker.join();
}

int startLoaderThread(SceneFunction loader) {
    if (loaderThread.handle.load(std::memory_order_acquire)) return -1;
    joinFinishedWorker();
    // The old worker may have cleared handle but not yet set finished; assigning over a joinable
    // std::thread would terminate the program.
    if (loaderThread.worker.joinable()) return -1;
    loaderThread.loader.store(loader);
    loaderThread.loaderAbort.store(0);
    loaderThread.failed.store(false);
    loaderThread.finished = false;
    // Set before the thread exists: a quick loader could clear handle first, and a later store
    // would leave it stuck at true.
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

void loaderForget() {
    std::unique_lock<std::mutex> lock(loaderThread.endLock);
    loaderThread.ended.wait_for(lock, shutdownPatience, [] { return loaderThread.finished; });
    bool finished = loaderThread.finished;
    lock.unlock();
    if (loaderThread.worker.joinable()) {
        if (finished)
            loaderThread.worker.join();
        else
            loaderThread.worker.detach();
    }
    loaderThread.handle.store(false);
    loaderThread.loader.store(nullptr);
}

int loaderShutdown() {
    if (!loaderThread.worker.joinable()) return 1;
    // Asked before the wait, so that the loader can cut its work short in that time.
    loaderThread.loaderAbort.fetch_or(1);
    std::unique_lock<std::mutex> lock(loaderThread.endLock);
    loaderThread.ended.wait_for(lock, shutdownPatience, [] { return loaderThread.finished; });
    if (!loaderThread.finished) {
        // Leave it rather than free what it is writing; the process exit ends it.
        lock.unlock();
        std::fprintf(stderr, "vantor: a loader did not finish; leaving without releasing the scene\n");
        loaderThread.worker.detach();
        return 0;
    }
    lock.unlock();
    loaderThread.worker.join();
    loaderThread.handle.store(false);
    loaderThread.loader.store(nullptr);
    return 1;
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

int loaderPicture(Archive* archive, const char* name, Surface** target) {
    // A stop request and a failed picture both give 1, but a stop alone leaves failed unset, so
    // handle still clears when the loader ends.
    if (loaderStopped()) return 1;
    if (pictureLoad(archive, name, target) != 0) {
        loaderFail();
        return 1;
    }
    return 0;
}
