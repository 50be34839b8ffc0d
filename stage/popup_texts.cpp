// The program's own pop-up texts. Calls are short capitals that end in "!"; remarks are
// sentences. A text holds at most 32 glyphs (a cache row) and encodes to at most 127 bytes;
// the compiler checks both, and names the text whose character the talk font lacks.
#include "stage/popup_texts.h"

#include "graphics/glyph_table.h"
#include "graphics/glyph_text.h"

#include <array>

// id, text (UTF-8), and who shows it.
#define POPUP_TEXTS(X)                                                                                       \
    /* A bullet hits the player: red, sliding in from the right at 5 pixels a frame. */                      \
    X(PopupBulletHit, "OUCH!")                                                                               \
    /* The hit that takes the last hit point (now and then): standing, in red, green and blue. */            \
    X(PopupKnockedOut, "DOWN FOR THE COUNT!")                                                                \
    /* A laser hits the player. */                                                                           \
    X(PopupLaserHit, "ZAPPED!")                                                                              \
    /* An enemy body touches the player. */                                                                  \
    X(PopupEnemyContact, "BONK!")                                                                            \
    /* A hit burst of the reflect field finishes an enemy (every fourth). */                                 \
    X(PopupBurstKill, "SMASH!")                                                                              \
    /* A homing chain of reflected bullets finishes an enemy (one of four). */                               \
    X(PopupChainKill0, "RICOCHET!")                                                                          \
    X(PopupChainKill1, "BULLSEYE!")                                                                          \
    X(PopupChainKill2, "RETURN TO SENDER!")                                                                  \
    X(PopupChainKill3, "SPECIAL DELIVERY♪")                                                                  \
    /* Bullet pattern 14: scattered standing warnings in red. */                                             \
    X(PopupWarning, "DANGER!")                                                                               \
    /* Bullet patterns 26 and 87: one glyph a message, stacked down the right edge. */                       \
    X(PopupWarningColumn, "DANGER")                                                                          \
    X(PopupWarningColumnJp, "アブナイ!!")                                                                    \
    /* A rare item is collected (one time in four): grey. */                                                 \
    X(PopupRareItem, "★ A RARE FIND! ★")                                                                     \
    /* Back from the pause (now and then): blue. */                                                          \
    X(PopupResume, "BACK TO THE RUN!")                                                                       \
    /* The difficulty, announced in blue as the action starts. */                                            \
    X(PopupEasy, "EASY ★")                                                                                   \
    X(PopupNormal, "NORMAL ★★")                                                                              \
    X(PopupHard, "HARD ★★★")                                                                                 \
    X(PopupImpossible, "IMPOSSIBLE ★★★★")                                                                    \
    /* Boss 049 throws money about. */                                                                       \
    X(PopupMoney0, "KA-CHING♪")                                                                              \
    X(PopupMoney1, "¥ ¥ ¥")                                                                                  \
    X(PopupMoney2, "MONEY TALKS!")                                                                           \
    X(PopupMoney3, "KEEP THE CHANGE!")                                                                       \
    X(PopupMoney4, "$ $ $")                                                                                  \
    X(PopupMoney5, "おかねだ〜♪")                                                                            \
    /* The option scene's dot touches a blue tile: near-black. */                                            \
    X(PopupOptionSplash, "SPLASH!")                                                                          \
    /* The data room now and then: near-black. */                                                            \
    X(PopupDataRoom0, "Every graze counts.")                                                                 \
    X(PopupDataRoom1, "Reflect, don't dodge.")                                                               \
    X(PopupDataRoom2, "Time left on the clock pays too.")                                                    \
    X(PopupDataRoom3, "Practice makes perfect.")                                                             \
    X(PopupDataRoom4, "Records are made to be broken.")                                                      \
    X(PopupDataRoom5, "Impossible? Try it anyway!")                                                          \
    X(PopupDataRoom6, "→ Onward, into the night →")                                                          \
    /* The ranking while a name is being entered: light grey. */                                             \
    X(PopupRankingEntry0, "A new record!")                                                                   \
    X(PopupRankingEntry1, "Sign your name in the stars.")                                                    \
    X(PopupRankingEntry2, "★ Congratulations! ★")                                                            \
    /* The ranking otherwise. */                                                                             \
    X(PopupRankingIdle0, "The best runs of the dusk.")                                                       \
    X(PopupRankingIdle1, "Can you beat them?")                                                               \
    X(PopupRankingIdle2, "Run · Jump · Reflect")

namespace {

const int markupCapacity = 128;
const int glyphsPerRow = 32;

struct Markup {
    char bytes[markupCapacity];
};

// The markup of a text and the number of glyphs it draws, or −1 when it does not encode.
struct Encoded {
    Markup markup;
    int glyphs;
};

constexpr Encoded encode(const char* text) {
    Encoded e{};
    int mode = 0;
    GlyphEncodeResult r = glyphEncode(text, 0, &mode, e.markup.bytes, markupCapacity);
    e.glyphs = -1;
    if (r.status != GlyphEncodeOk) return e;
    e.glyphs = 0;
    for (size_t i = 0; i < r.length; i++) {
        uint8_t b = (uint8_t)e.markup.bytes[i];
        if (b == '!' && i + 2 < r.length && e.markup.bytes[i + 1] == '$')
            i += 2; // a mode mark
        else if (!glyphIsMark(b))
            e.glyphs++;
    }
    return e;
}

#define POPUP_CHECK(id, text)                                                                                \
    static_assert(encode(text).glyphs >= 0, "a character of this pop-up text has no cell in the talk font "  \
                                            "(see graphics/glyph_table.h): " text);                          \
    static_assert(encode(text).glyphs <= glyphsPerRow, "this pop-up text is wider than 32 glyphs: " text);
POPUP_TEXTS(POPUP_CHECK)

#define POPUP_ENTRY(id, text) {id, text},
struct Source {
    PopupText id;
    const char* text;
};
constexpr Source sources[] = {POPUP_TEXTS(POPUP_ENTRY)};

constexpr bool inOrder() {
    int i = 0;
    for (const Source& s : sources)
        if (s.id != i++) return false;
    return i == PopupTextCount;
}
static_assert(inOrder(), "every PopupText has exactly one text, listed in the order of the enum");

constexpr std::array<Markup, PopupTextCount> encodeAll() {
    std::array<Markup, PopupTextCount> all{};
    for (int i = 0; i < PopupTextCount; i++)
        all[i] = encode(sources[i].text).markup;
    return all;
}
constexpr std::array<Markup, PopupTextCount> markups = encodeAll();

} // namespace

const char* popupText(PopupText id) {
    if (id < 0 || id >= PopupTextCount) return "";
    return markups[id].bytes;
}

int popupTextGlyph(PopupText id, int glyph, char out[8]) {
    return glyphTextPart(popupText(id), glyph, out, 8);
}
