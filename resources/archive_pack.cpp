// Archive writer: image layout, match finding over the 254-byte window, optimal parse, escape choice.
#include "resources/archive_pack.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

// A reference reaches at most this far back, and copies at most this many bytes (n ≤ D).
static const size_t maxDistance = 254;
static const size_t nameSize = 256;
static const size_t entrySize = 264;
static const uint64_t maxImageSize = 0xFFFFFFFFu;

// Matches are found through chains of earlier positions with the same hash of their first four
// bytes (a shorter copy costs as much as its literals). Each chain is walked from its oldest
// position still in reach, so the farthest candidates, which may copy the most, come first.
static const int hashBits = 14;
// Once an inherited match is this long, positions are searched only every recheckSpacing bytes
// (to find a farther, longer copy): in runs and periodic data nearly every position is a
// candidate, and searching each byte would cost a whole chain walk for a gain of a byte or two.
static const size_t niceLength = 32;
static const size_t recheckSpacing = 8;

struct Match {
    uint8_t length; // 0 when no match was found
    uint8_t distance;
};

std::string archivePackProblem(const std::vector<ArchiveFile>& files) {
    uint64_t total = 4 + (uint64_t)entrySize * files.size();
    for (const ArchiveFile& file : files) {
        if (file.name.empty()) return "an entry name is empty";
        if (file.name.size() >= nameSize) return "the entry name " + file.name + " is 256 bytes or longer";
        if (file.name.find('\0') != std::string::npos) return "an entry name holds a zero byte";
        total += file.bytes.size();
    }
    if (total > maxImageSize) return "the files add up to more than 4 GiB";
    return "";
}

static void putWord(uint8_t* p, uint32_t value) {
    p[0] = (uint8_t)value;
    p[1] = (uint8_t)(value >> 8);
    p[2] = (uint8_t)(value >> 16);
    p[3] = (uint8_t)(value >> 24);
}

std::vector<uint8_t> archiveImageBuild(const std::vector<ArchiveFile>& files) {
    if (!archivePackProblem(files).empty()) return {};
    size_t directorySize = 4 + entrySize * files.size();
    size_t total = directorySize;
    for (const ArchiveFile& file : files)
        total += file.bytes.size();
    std::vector<uint8_t> image(total, 0);
    putWord(image.data(), (uint32_t)files.size());
    size_t offset = directorySize;
    for (size_t i = 0; i < files.size(); i++) {
        const ArchiveFile& file = files[i];
        uint8_t* entry = image.data() + 4 + entrySize * i;
        std::memcpy(entry, file.name.data(), file.name.size());
        putWord(entry + nameSize, (uint32_t)file.bytes.size());
        putWord(entry + nameSize + 4, (uint32_t)offset);
        if (!file.bytes.empty()) std::memcpy(image.data() + offset, file.bytes.data(), file.bytes.size());
        offset += file.bytes.size();
    }
    return image;
}

static uint32_t hashAt(const uint8_t* p) {
    uint32_t key = (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
    return (key * 2654435761u) >> (32 - hashBits);
}

// Length of the common prefix of a and b, at most limit; eight bytes at a time.
static size_t matchLength(const uint8_t* a, const uint8_t* b, size_t limit) {
    size_t length = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (limit - length >= 8) {
            uint64_t x, y;
            std::memcpy(&x, a + length, 8);
            std::memcpy(&y, b + length, 8);
            if (x != y) return length + (size_t)(std::countr_zero(x ^ y) / 8);
            length += 8;
        }
    }
    while (length < limit && a[length] == b[length])
        length++;
    return length;
}

// Positions by hash, each linked to the next newer one with the same hash. All links are
// position + 1, 0 for none.
struct MatchChains {
    std::vector<uint32_t> oldest; // by hash: the oldest position not yet known to be out of reach
    std::vector<uint32_t> newest; // by hash
    std::vector<uint32_t> newer;  // by position
};

static void chainsInsert(MatchChains* chains, uint32_t hash, size_t at) {
    uint32_t link = (uint32_t)at + 1;
    uint32_t newest = chains->newest[hash];
    if (newest == 0 || at - (newest - 1) > maxDistance) {
        chains->oldest[hash] = link; // the whole chain is out of reach: start it afresh
    } else {
        chains->newer[newest - 1] = link;
    }
    chains->newest[hash] = link;
}

// Tries the candidates of the chain farthest first: a farther candidate may copy more (n ≤ D),
// so once the best length reaches a candidate's distance no nearer candidate can beat it.
static void searchChain(const uint8_t* data, size_t size, size_t at, MatchChains* chains, uint32_t hash,
                        Match* best) {
    uint32_t link = chains->oldest[hash];
    while (link != 0 && at - (link - 1) > maxDistance)
        link = chains->newer[link - 1];
    chains->oldest[hash] = link;
    size_t bestLength = best->length;
    for (; link != 0; link = chains->newer[link - 1]) {
        size_t distance = at - (link - 1);
        size_t limit = std::min(distance, size - at);
        if (limit <= bestLength) break;
        const uint8_t* from = data + (link - 1);
        if (from[bestLength] != data[at + bestLength]) continue;
        size_t length = matchLength(from, data + at, limit);
        if (length > bestLength) {
            bestLength = length;
            best->length = (uint8_t)length;
            best->distance = (uint8_t)distance;
        }
    }
}

// The match left at `at` by the one found at the position before it, lengthened as far as its
// distance and the data allow: a copy cut short by its distance (n ≤ D) may reach further here.
static Match extendMatch(const uint8_t* data, size_t size, size_t at, Match previous) {
    size_t distance = previous.distance;
    size_t limit = std::min(distance, size - at);
    size_t length = previous.length - 1u;
    while (length < limit && data[at + length] == data[at + length - distance])
        length++;
    return Match{(uint8_t)length, (uint8_t)distance};
}

// The longest match found at every position. A match of length L at distance D at one position
// leaves one of at least L − 1 at the next, so every search starts from the inherited match.
static std::vector<Match> findMatches(const uint8_t* data, size_t size) {
    std::vector<Match> matches(size, Match{0, 0});
    MatchChains chains{std::vector<uint32_t>((size_t)1 << hashBits, 0),
                       std::vector<uint32_t>((size_t)1 << hashBits, 0), std::vector<uint32_t>(size, 0)};
    Match previous{0, 0};
    for (size_t at = 0; at < size; at++) {
        Match best{0, 0};
        if (previous.length >= 2) best = extendMatch(data, size, at, previous);
        if (size - at >= 4) {
            uint32_t hash = hashAt(data + at);
            bool longest = best.length >= std::min(maxDistance, size - at);
            if (!longest && (best.length < niceLength || at % recheckSpacing == 0))
                searchChain(data, size, at, &chains, hash, &best);
            chainsInsert(&chains, hash, at);
        }
        matches[at] = best;
        previous = best;
    }
    return matches;
}

// The cheapest parse of the image for one escape byte: take[i] says whether position i starts a
// reference. Since every reference costs three bytes whatever its length and distance, and any
// prefix of a match is a match, the cost of a suffix never grows as the suffix shrinks; the
// longest match at a position is therefore the only reference worth weighing there.
static uint64_t parseCost(const uint8_t* data, size_t size, const std::vector<Match>& matches, uint8_t escape,
                          std::vector<uint8_t>* take) {
    std::vector<uint64_t> cost(size + 1, 0);
    take->assign(size, 0);
    for (size_t i = size; i-- > 0;) {
        uint64_t literal = (data[i] == escape ? 2 : 1) + cost[i + 1];
        uint64_t reference = std::numeric_limits<uint64_t>::max();
        if (matches[i].length > 0) reference = 3 + cost[i + matches[i].length];
        (*take)[i] = reference <= literal;
        cost[i] = std::min(literal, reference);
    }
    return cost[0];
}

// How often each byte value is written as a literal by the parse.
static void literalCounts(const uint8_t* data, size_t size, const std::vector<Match>& matches,
                          const std::vector<uint8_t>& take, uint64_t counts[256]) {
    std::fill(counts, counts + 256, 0);
    for (size_t i = 0; i < size;) {
        if (take[i]) {
            i += matches[i].length;
        } else {
            counts[data[i]]++;
            i++;
        }
    }
}

static uint8_t leastCounted(const uint64_t counts[256]) {
    return (uint8_t)(std::min_element(counts, counts + 256) - counts);
}

// Starts from the byte value least frequent in the image and moves to the value least frequent
// among the parse's literals while that lowers the cost (each move keeps the old parse's cost as
// an upper bound, so it ends).
static uint8_t chooseEscape(const uint8_t* data, size_t size, const std::vector<Match>& matches,
                            std::vector<uint8_t>* take) {
    uint64_t counts[256] = {};
    for (size_t i = 0; i < size; i++)
        counts[data[i]]++;
    uint8_t escape = leastCounted(counts);
    uint64_t cost = parseCost(data, size, matches, escape, take);
    for (int round = 0; round < 8; round++) {
        literalCounts(data, size, matches, *take, counts);
        uint8_t candidate = leastCounted(counts);
        if (counts[candidate] >= counts[escape]) break;
        std::vector<uint8_t> candidateTake;
        uint64_t candidateCost = parseCost(data, size, matches, candidate, &candidateTake);
        if (candidateCost >= cost) break;
        escape = candidate;
        cost = candidateCost;
        take->swap(candidateTake);
    }
    return escape;
}

std::vector<uint8_t> archivePackImage(const std::vector<uint8_t>& image) {
    size_t size = image.size();
    if (size < 4 || size > maxImageSize) return {};
    const uint8_t* data = image.data();
    std::vector<Match> matches = findMatches(data, size);
    std::vector<uint8_t> take;
    uint8_t escape = chooseEscape(data, size, matches, &take);
    std::vector<uint8_t> out(12, 0);
    out.reserve(12 + size + size / 64);
    for (size_t i = 0; i < size;) {
        if (take[i]) {
            uint8_t distance = matches[i].distance;
            out.push_back(escape);
            out.push_back(distance < escape ? distance : (uint8_t)(distance + 1));
            out.push_back(matches[i].length);
            i += matches[i].length;
        } else {
            out.push_back(data[i]);
            if (data[i] == escape) out.push_back(escape);
            i++;
        }
    }
    if (out.size() > maxImageSize) return {};
    putWord(out.data(), (uint32_t)size);
    putWord(out.data() + 4, (uint32_t)out.size());
    putWord(out.data() + 8, escape);
    return out;
}

std::vector<uint8_t> archivePack(const std::vector<ArchiveFile>& files) {
    std::vector<uint8_t> image = archiveImageBuild(files);
    if (image.empty()) return {};
    return archivePackImage(image);
}
