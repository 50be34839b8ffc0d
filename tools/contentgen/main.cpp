// contentgen: builds the data folder from content/.
//
//   contentgen --content <content folder> --out <build folder> --bzo <path of the bzo tool>
//              [--no-music | --music-only]
//
// For every archive it stages the generated files under <out>/content-stage/<n>root/<n>/…,
// packs that folder into <out>/data/<n>.bzo with `bzo pack` and verifies the result with
// `bzo check`. It writes a default <out>/data/5.bzo (the settings) only when there is none.
// The music goes to <out>/data/3/ (music_build.h); --no-music leaves it out, --music-only makes
// nothing else (and needs no --bzo).
// Everything it makes depends only on the sources: two runs give the same bytes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "shell/settings.h"
#include "tools/contentgen/families.h"
#include "tools/contentgen/lettering.h"
#include "tools/contentgen/music_build.h"
#include "tools/contentgen/run_tool.h"
#include "tools/contentgen/texts.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path content, out, bzo;
    bool noMusic = false, musicOnly = false;
};

int parseArguments(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--no-music") == 0 || std::strcmp(argv[i], "--music-only") == 0) {
            (argv[i][2] == 'n' ? o->noMusic : o->musicOnly) = true;
            continue;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        fs::path* target = std::strcmp(argv[i], "--content") == 0 ? &o->content
                           : std::strcmp(argv[i], "--out") == 0   ? &o->out
                           : std::strcmp(argv[i], "--bzo") == 0   ? &o->bzo
                                                                  : nullptr;
        if (target == nullptr || value == nullptr) {
            std::fprintf(stderr, "contentgen: unknown or incomplete argument %s\n", argv[i]);
            return 1;
        }
        *target = value;
        i++;
    }
    if (o->content.empty() || o->out.empty() || (o->bzo.empty() && !o->musicOnly) ||
        (o->noMusic && o->musicOnly)) {
        std::fprintf(stderr,
                     "usage: contentgen --content DIR --out DIR --bzo PATH [--no-music | --music-only]\n");
        return 1;
    }
    return 0;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Source files under content/<n>/ that no family read: a misspelt or forgotten source
// would otherwise silently not ship.
int reportUnusedSources(BuildContext& context) {
    int unused = 0;
    for (const std::string& name : sourcesEnding(context, "")) {
        if (context.claimedSources.count(name) != 0) continue;
        buildFailure(context, (context.sourceDir / name).string(), "no family uses this source file");
        unused++;
    }
    return unused;
}

// Stages, packs and checks one archive. Returns 0 or 1.
int buildArchive(const ArchivePlan& plan, const Options& o) {
    BuildContext context;
    context.archive = plan.number;
    context.contentRoot = o.content;
    context.sourceDir = o.content / plan.number;
    context.stageRoot = o.out / "content-stage" / (std::string(plan.number) + "root");
    std::error_code error;
    fs::remove_all(context.stageRoot, error);
    fs::create_directories(context.stageRoot / plan.number, error);
    if (error) {
        std::fprintf(stderr, "contentgen: cannot make %s\n", context.stageRoot.string().c_str());
        return 1;
    }
    if (loadTexts(context) != 0) return 1;
    for (const ContentFamily& family : plan.families) {
        auto start = std::chrono::steady_clock::now();
        size_t before = context.written.size();
        if (family.build(context) != 0 && context.failures == 0) context.failures++;
        std::printf("  %-22s %3zu files  %.2f s\n", family.name, context.written.size() - before,
                    secondsSince(start));
    }
    reportUnusedSources(context);
    if (context.failures != 0) {
        std::fprintf(stderr, "contentgen: data/%s.bzo not made: %d problem(s) above\n", plan.number,
                     context.failures);
        return 1;
    }
    fs::path archive = o.out / "data" / (std::string(plan.number) + ".bzo");
    return packArchive(o.bzo, context.stageRoot, archive);
}

// The settings the game starts with when the player has none yet: wait for the vertical
// blank, effects at 80 %, music at 70 %. An existing file is the player's and stays.
int writeDefaultSettings(const fs::path& data) {
    fs::path path = data / "5.bzo";
    std::error_code error;
    if (fs::exists(path, error)) return 0;
    vsyncWait = 1;
    seVolume = 80;
    bgmVolume = 70;
    if (settingsWriteTo(path.string().c_str()) != 0) {
        std::fprintf(stderr, "contentgen: cannot write %s\n", path.string().c_str());
        return 1;
    }
    std::printf("  default settings       data/5.bzo\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (parseArguments(argc, argv, &o) != 0) return 2;
    auto start = std::chrono::steady_clock::now();
    std::error_code error;
    fs::create_directories(o.out / "data", error);
    if (error) {
        std::fprintf(stderr, "contentgen: cannot make %s\n", (o.out / "data").string().c_str());
        return 1;
    }
    int failed = 0;
    for (const ArchivePlan& plan : archivePlans()) {
        if (o.musicOnly) break;
        std::printf("contentgen: data/%s.bzo\n", plan.number);
        if (buildArchive(plan, o) != 0) failed = 1;
    }
    if (!o.musicOnly && writeDefaultSettings(o.out / "data") != 0) failed = 1;
    if (!o.noMusic) {
        std::printf("contentgen: data/3 (music)\n");
        if (buildMusic(o.content, o.out) != 0) failed = 1;
    }
    fontsClose();
    if (failed) return 1;
    std::printf("contentgen: data folder ready in %.2f s\n", secondsSince(start));
    return 0;
}
