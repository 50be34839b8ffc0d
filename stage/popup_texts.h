// The program's own pop-up texts: written in UTF-8 in stage/popup_texts.cpp and turned into glyph
// markup by the compiler, which refuses a text with a character the talk font lacks.
#pragma once

// Who shows each text is noted in popup_texts.cpp.
enum PopupText : int {
    // Combat calls.
    PopupBulletHit,
    PopupKnockedOut,
    PopupLaserHit,
    PopupEnemyContact,
    PopupBurstKill,
    PopupChainKill0,
    PopupChainKill1,
    PopupChainKill2,
    PopupChainKill3,
    PopupWarning,
    PopupWarningColumn,   // six glyphs, one message each (popupTextGlyph)
    PopupWarningColumnJp, // six glyphs, one message each (popupTextGlyph)
    // Items and pause.
    PopupRareItem,
    PopupResume,
    // The difficulty announcement after the stage title, by difficulty.
    PopupEasy,
    PopupNormal,
    PopupHard,
    PopupImpossible,
    // Boss 049, the money thrower: six calls in red, yellow, green, cyan, blue and magenta.
    PopupMoney0,
    PopupMoney1,
    PopupMoney2,
    PopupMoney3,
    PopupMoney4,
    PopupMoney5,
    // Front-end scenes.
    PopupOptionSplash,
    PopupDataRoom0, // 0 … 5 slide in from the right, 6 from the left
    PopupDataRoom1,
    PopupDataRoom2,
    PopupDataRoom3,
    PopupDataRoom4,
    PopupDataRoom5,
    PopupDataRoom6,
    PopupRankingEntry0, // while a name is being entered
    PopupRankingEntry1,
    PopupRankingEntry2,
    PopupRankingIdle0, // otherwise
    PopupRankingIdle1,
    PopupRankingIdle2,
    PopupTextCount
};

// The markup of a text, ready for popupAdd (at most 127 bytes).
const char* popupText(PopupText id);
// The glyph number `glyph` (0 on) of a text as a markup text of its own, with its mode mark and
// combining marks, written into out (8 bytes are always enough). Returns 0, or 1 (out then
// empty) when the text has fewer glyphs.
int popupTextGlyph(PopupText id, int glyph, char out[8]);
