// The music step: finds the seventeen scores and their titles, decides which tracks must be made
// again, renders and encodes those on worker threads (one track per thread at a time, so the
// bytes do not depend on the number of threads) and writes them under their game names.
#include "tools/contentgen/music_build.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <lame/lame.h>

#include "tools/contentgen/music_encode.h"
#include "tools/contentgen/music_render.h"
#include "tools/contentgen/music_score.h"

namespace fs = std::filesystem;

namespace {

struct Track {
    int number = -1;
    fs::path source;
    std::string text, title;
    Score score;
    uint64_t inputs = 0;        // hash of the generator, the score and the title
    fs::path file, stamp;       // data/3/skovbNN.oto and the stamp that says what made it
    std::vector<uint8_t> bytes; // the finished file, when made this run
    std::string error;
    double renderSeconds = 0; // time taken to make it
};

uint64_t fnv1a(uint64_t h, const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; i++)
        h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

const uint64_t fnvStart = 0xcbf29ce484222325ull;

bool readWhole(const fs::path& path, std::string* out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf();
    *out = text.str();
    return true;
}

void report(const fs::path& what, const std::string& problem) {
    std::fprintf(stderr, "contentgen: %s: %s\n", what.string().c_str(), problem.c_str());
}

// Reads "NN-name.score": the track number, or -1 when the name is not of that form.
int trackNumberOf(const std::string& name) {
    const std::string suffix = ".score";
    if (name.size() <= 3 + suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    if (!std::isdigit((unsigned char)name[0]) || !std::isdigit((unsigned char)name[1]) || name[2] != '-')
        return -1;
    return (name[0] - '0') * 10 + (name[1] - '0');
}

// The music folder holds the seventeen scores, titles.txt and README.md; anything else is a
// mistake the build stops on rather than leaving a track out.
int collectScores(const fs::path& dir, std::vector<Track>& tracks) {
    int failures = 0;
    std::error_code error;
    std::vector<fs::path> files;
    for (auto it = fs::directory_iterator(dir, error); !error && it != fs::directory_iterator();
         it.increment(error))
        files.push_back(it->path());
    if (error) {
        report(dir, "cannot read the music folder");
        return 1;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string name = file.filename().string();
        if (name == "titles.txt" || name == "README.md") continue;
        int number = trackNumberOf(name);
        if (number < 0 || number >= musicTrackCount) {
            report(file, "no step uses this file (scores are named 00-name.score … 16-name.score)");
            failures++;
        } else if (!tracks[(size_t)number].source.empty()) {
            report(file, "a second score for track " + name.substr(0, 2) + " (besides " +
                             tracks[(size_t)number].source.filename().string() + ")");
            failures++;
        } else if (!readWhole(file, &tracks[(size_t)number].text)) {
            report(file, "cannot read it");
            failures++;
        } else {
            tracks[(size_t)number].source = file;
        }
    }
    for (const Track& t : tracks)
        if (t.source.empty()) {
            char name[8];
            std::snprintf(name, sizeof name, "%02d", t.number);
            report(dir, std::string("no score for track ") + name + " (" + name + "-name.score)");
            failures++;
        }
    return failures;
}

// titles.txt: one "NN Title" a line for every track, in the music room's order.
int readTitles(const fs::path& file, std::vector<Track>& tracks) {
    std::string text;
    if (!readWhole(file, &text)) {
        report(file, "cannot read the track titles");
        return 1;
    }
    std::istringstream lines(text);
    std::string line;
    int failures = 0, number = 0;
    while (std::getline(lines, line)) {
        number++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        int track = line.size() > 3 && std::isdigit((unsigned char)line[0]) &&
                            std::isdigit((unsigned char)line[1]) && line[2] == ' '
                        ? (line[0] - '0') * 10 + (line[1] - '0')
                        : -1;
        std::string title = track >= 0 ? line.substr(line.find_first_not_of(' ', 2)) : "";
        if (track < 0 || track >= musicTrackCount || !tracks[(size_t)track].title.empty() || title.empty()) {
            report(file,
                   "line " + std::to_string(number) + ": expected \"NN Title\" for a track not named yet");
            failures++;
            continue;
        }
        tracks[(size_t)track].title = title;
    }
    for (const Track& t : tracks)
        if (t.title.empty()) {
            report(file, "no title for track " + std::to_string(t.number));
            failures++;
        }
    return failures;
}

// What the music depends on besides its scores: the synthesizer's own code — the music_* files
// beside this program's other sources, when the content folder sits in the source tree as the
// build has it — with the encoder's and the compiler's versions; otherwise this program itself.
// So a change to a picture family leaves the music alone, and a change to the synthesizer makes
// every track again. 0 when neither can be read (every track is made then).
uint64_t generatorHash(const fs::path& contentRoot) {
    std::error_code error;
    fs::path code = contentRoot / ".." / "tools" / "contentgen";
    std::vector<fs::path> files;
    for (auto it = fs::directory_iterator(code, error); !error && it != fs::directory_iterator();
         it.increment(error))
        if (it->path().filename().string().rfind("music_", 0) == 0) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::string text;
    uint64_t h = fnvStart;
    if (files.empty()) {
        if (!readWhole("/proc/self/exe", &text)) return 0;
        return fnv1a(h, text.data(), text.size());
    }
    for (const fs::path& file : files) {
        std::string name = file.filename().string();
        if (!readWhole(file, &text)) return 0;
        h = fnv1a(fnv1a(h, name.data(), name.size()), text.data(), text.size());
    }
    std::string versions = std::string(get_lame_version()) + " " + __VERSION__;
    return fnv1a(h, versions.data(), versions.size());
}

std::string stampText(uint64_t inputs, uint64_t output) {
    char text[64];
    std::snprintf(text, sizeof text, "inputs %016llx output %016llx\n", (unsigned long long)inputs,
                  (unsigned long long)output);
    return text;
}

// A track is kept when its stamp names the same inputs and the file on disk is the one made then.
bool upToDate(const Track& t, const fs::path& stamp, const fs::path& file) {
    std::string recorded, bytes;
    if (t.inputs == 0 || !readWhole(stamp, &recorded) || !readWhole(file, &bytes)) return false;
    return recorded == stampText(t.inputs, fnv1a(fnvStart, bytes.data(), bytes.size()));
}

void makeTrack(Track& t) {
    auto start = std::chrono::steady_clock::now();
    MusicPcm pcm;
    musicRender(t.score, &pcm);
    if (musicEncodeMp3(pcm, t.score.titleTag ? t.title : std::string(), &t.bytes, &t.error) != 0)
        t.bytes.clear();
    t.renderSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processors this process may run on (taskset and containers narrow them).
unsigned processorCount() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return (unsigned)std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// Longest songs first, so that the threads finish together.
void makeAll(std::vector<Track*> jobs) {
    std::stable_sort(jobs.begin(), jobs.end(), [](const Track* a, const Track* b) {
        return a->score.lengthTicks / a->score.tempo > b->score.lengthTicks / b->score.tempo;
    });
    lame_close(lame_init()); // LAME fills its shared tables once, before any thread runs
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            makeTrack(*jobs[i]);
    };
    unsigned count = std::min<unsigned>(std::min(processorCount(), 8u), (unsigned)jobs.size());
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < count; i++)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
}

int writeFileAtomically(const fs::path& path, const std::string& bytes) {
    fs::path fresh = path.string() + ".new";
    std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), (std::streamsize)bytes.size());
    file.close();
    std::error_code error;
    if (file) fs::rename(fresh, path, error);
    if (!file || error) {
        report(path, "cannot write it");
        fs::remove(fresh, error);
        return 1;
    }
    return 0;
}

int writeTrack(const Track& t, const fs::path& file, const fs::path& stamp) {
    if (t.bytes.empty()) {
        report(t.source, t.error.empty() ? "the track could not be made" : t.error);
        return 1;
    }
    std::string bytes(t.bytes.begin(), t.bytes.end());
    if (writeFileAtomically(file, bytes) != 0) return 1;
    if (t.inputs == 0) return 0;
    return writeFileAtomically(stamp, stampText(t.inputs, fnv1a(fnvStart, bytes.data(), bytes.size())));
}

// Names each track's file and stamp, and lists the tracks whose stamp does not match.
std::vector<Track*> tracksToMake(std::vector<Track>& tracks, uint64_t generator, const fs::path& data,
                                 const fs::path& stamps) {
    std::vector<Track*> jobs;
    for (Track& t : tracks) {
        char name[32];
        std::snprintf(name, sizeof name, "skovb%02d", t.number);
        t.file = data / (std::string(name) + ".oto");
        t.stamp = stamps / (std::string(name) + ".stamp");
        if (generator != 0) {
            t.inputs = fnv1a(generator, t.text.data(), t.text.size());
            t.inputs = fnv1a(t.inputs, t.title.data(), t.title.size());
            t.inputs = fnv1a(t.inputs, name, std::strlen(name));
        }
        if (!upToDate(t, t.stamp, t.file)) jobs.push_back(&t);
    }
    return jobs;
}

} // namespace

int buildMusic(const fs::path& contentRoot, const fs::path& out) {
    fs::path dir = contentRoot / "music", data = out / "data" / "3", stamps = out / "content-stage" / "music";
    std::vector<Track> tracks(musicTrackCount);
    for (int i = 0; i < musicTrackCount; i++)
        tracks[(size_t)i].number = i;
    int failures = collectScores(dir, tracks) + readTitles(dir / "titles.txt", tracks);
    for (Track& t : tracks)
        if (!t.source.empty() && scoreParse(t.source.string(), t.text, &t.score, &t.error) != 0) {
            std::fprintf(stderr, "contentgen: %s\n", t.error.c_str());
            failures++;
        }
    std::error_code error;
    fs::create_directories(data, error);
    if (!error) fs::create_directories(stamps, error);
    if (error) {
        report(data, "cannot make the folder");
        failures++;
    }
    if (failures != 0) {
        std::fprintf(stderr, "contentgen: data/3 not made: %d problem(s) above\n", failures);
        return 1;
    }
    std::vector<Track*> jobs = tracksToMake(tracks, generatorHash(contentRoot), data, stamps);
    makeAll(jobs);
    for (Track& t : tracks) {
        bool made = std::find(jobs.begin(), jobs.end(), &t) != jobs.end();
        if (made) failures += writeTrack(t, t.file, t.stamp);
        double seconds = t.score.lengthTicks * 60.0 / (t.score.tempo * ticksPerQuarter);
        char what[32] = "unchanged";
        if (made) std::snprintf(what, sizeof what, "%.2f s to make", t.renderSeconds);
        std::printf("  %-13s %-28s %6.1f s  %s\n", t.file.filename().string().c_str(), t.title.c_str(),
                    seconds, what);
    }
    return failures != 0 ? 1 : 0;
}
