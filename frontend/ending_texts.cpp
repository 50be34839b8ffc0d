// The ending's texts. Captions stand beside the card at x = 64 or 96, so they hold at most 17
// glyphs (32 pixels each) to stay on the screen; scrolling lines hold at most 32 (a row of the
// pop-up cache). The compiler checks both and every character against the talk font.
#include "frontend/ending_texts.h"

#include "graphics/glyph_table.h"

#include <array>
#include <utility>

namespace {

constexpr int markupCapacity = 128;
constexpr int captionGlyphs = 17, lineGlyphs = 32;

enum Kind { Caption, Line };

struct Source {
    Kind kind;
    const char* text;
};

// Grouped by card, in the order of the show.
constexpr Source sources[endingTextCount] = {
    // Tamsin, Mayor Orrin, Lina: the first friends of the road.
    {Caption, "TAMSIN"},
    {Caption, "YARD KEEPER"},
    {Line, "The yard waits for a new runner."},
    {Caption, "MAYOR ORRIN"},
    {Caption, "OF THE GATE TOWN"},
    {Line, "The gate town lit every window."},
    {Caption, "LINA"},
    {Caption, "CARTWRIGHT"},
    {Line, "New wheels for the road home."},
    // Hob, Auntie Saffa.
    {Caption, "HOB"},
    {Caption, "FERRYMAN"},
    {Caption, "AUNTIE SAFFA"},
    {Caption, "TEA STALL"},
    {Line, "Free tea for every courier!"},
    // Wren, twice: the courier and the run.
    {Caption, "WREN"},
    {Line, "The courier is home at last."},
    {Caption, "WREN, ON THE RUN"},
    {Caption, "EASY. TOLD YOU."},
    {Line, "Over every pit, past every trap."},
    // The talks' speakers, stage by stage, as their name plates show them.
    {Caption, "MISTRAL"},
    {Caption, "THE WIND DANCER"},
    {Line, "The wind now leads the way home."},
    {Caption, "THE UNSEEN PORTER"},
    {Caption, "GOLDWIN PURSE"},
    {Caption, "THE BANKER"},
    {Line, "The oil is back at a fair price."},
    {Caption, "VERDIGRIS"},
    {Caption, "THE HUNTRESS"},
    {Line, "Still on the trail of the thief."},
    {Caption, "OLD MOSSBEARD"},
    {Caption, "THE SAGE"},
    {Line, "He forgot which road was which."},
    {Caption, "MOTHER EMBER"},
    {Caption, "THE EMBERS REST"},
    {Caption, "CAPT. HALLOWAY"},
    {Caption, "THE SKY CAPTAIN"},
    {Line, "The sky is quiet. Ha ha!"},
    {Caption, "RIME"},
    {Caption, "THE GLASS BLADE"},
    {Line, "His blade rests. The ice thaws."},
    {Caption, "RIMEFANG"},
    {Caption, "GOOD DOG."},
    {Line, "Sleeping soundly in the snow."},
    {Caption, "THE WARDEN"},
    {Caption, "LIGHTS SET FREE ★"},
    // The cast between the showers.
    {Caption, "KIT AND KAT"},
    {Caption, "BROTHER ASHE"},
    {Caption, "MADAM VELL"},
    // The folk of the high roads.
    {Caption, "TOCK"},
    {Caption, "BELL RINGER"},
    {Line, "The belfry rings in the morning."},
    {Caption, "NELL"},
    {Caption, "SNOW GUIDE"},
    {Line, "A new trail marked down the ice."},
    {Caption, "CAPTAIN ODE"},
    {Caption, "SKY BRIDGE"},
    {Line, "The sky bridge holds fast."},
    {Caption, "JUNIPER"},
    {Caption, "MUSHROOM PICKER"},
    {Line, "A full basket, a song to go."},
    // The last ones, and everyone.
    {Caption, "COBBLE"},
    {Caption, "SABLE, NIGHT POST"},
    {Caption, "THE MOTH, RETIRED"},
    {Line, "Thanks for carrying the light!"},
};

struct Markup {
    char bytes[markupCapacity];
    int glyphs; // −1 when the text does not encode
};

constexpr Markup encode(const char* text) {
    Markup m{};
    int mode = 0;
    GlyphEncodeResult r = glyphEncode(text, 0, &mode, m.bytes, markupCapacity);
    m.glyphs = -1;
    if (r.status != GlyphEncodeOk) return m;
    m.glyphs = 0;
    for (size_t i = 0; i < r.length; i++) {
        uint8_t b = (uint8_t)m.bytes[i];
        if (b == '!' && i + 2 < r.length && m.bytes[i + 1] == '$')
            i += 2; // a mode mark
        else if (!glyphIsMark(b))
            m.glyphs++;
    }
    return m;
}

// One constant evaluation a text, so that no single one runs into the compiler's step limit.
template <int I> constexpr Markup encoded = encode(sources[I].text);
template <int... I>
constexpr std::array<Markup, endingTextCount> encodeAll(std::integer_sequence<int, I...>) {
    return {encoded<I>...};
}
constexpr std::array<Markup, endingTextCount> markups =
    encodeAll(std::make_integer_sequence<int, endingTextCount>());

constexpr bool allEncode() {
    for (const Markup& m : markups)
        if (m.glyphs < 0) return false;
    return true;
}
static_assert(allEncode(),
              "an ending text holds a character the talk font lacks (see graphics/glyph_table.h)");

constexpr bool allFit() {
    for (int i = 0; i < endingTextCount; i++)
        if (markups[(size_t)i].glyphs > (sources[i].kind == Caption ? captionGlyphs : lineGlyphs))
            return false;
    return true;
}
static_assert(allFit(), "an ending caption is wider than 17 glyphs or a scrolling line wider than 32");

} // namespace

const char* endingText(int id) {
    if (id < 0 || id >= endingTextCount) return "";
    return markups[(size_t)id].bytes;
}

const char* endingTextSource(int id) {
    if (id < 0 || id >= endingTextCount) return "";
    return sources[id].text;
}

int endingTextGlyphs(int id) {
    if (id < 0 || id >= endingTextCount) return -1;
    return markups[(size_t)id].glyphs;
}
