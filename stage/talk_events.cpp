// The stage events of the talk scripts: each stage's boss scenes, placings and exclamations.
// Positions are map pixels. A boss coordinate computed as exactly 0 leaves the boss where it is.
#include "stage/talk.h"

#include "objects/player.h"
#include "objects/stage_effects.h"
#include "shell/game_random.h"
#include "stage/popup.h"
#include "stage/screen_overlays.h"
#include "stage/stage_globals.h"
#include "stage/talk_bosses.h"

namespace {

// Whole pixels to 16.16. The result fits 32 bits only below 32768 pixels; the largest coordinate
// used here is 25408.
constexpr int32_t px(int32_t v) {
    return v << 16;
}

// The boss to the 16.16 map point (x, y); a coordinate of 0 keeps the boss's own.
void bossToFixed(int32_t module, int32_t x, int32_t y) {
    if (!talkBossExists(module)) return;
    talkBossPlace(module, x != 0 ? x : talkBossX(module), y != 0 ? y : talkBossY(module));
}

// The boss to (x, y) map pixels.
void bossTo(int32_t module, int32_t x, int32_t y) {
    bossToFixed(module, px(x), px(y));
}

// The boss moved by (dx, dy) pixels from where it stands, keeping the fractions of its position.
void bossBy(int32_t module, int32_t dx, int32_t dy) {
    if (!talkBossExists(module)) return;
    bossToFixed(module, talkBossX(module) + px(dx), talkBossY(module) + px(dy));
}

void bossFace(int32_t module, bool left) {
    talkBossFlags(module, TalkBossFacingLeft, left ? 1 : 0);
}

// A fight starts: the boss unfrozen in its action, the fight flag set.
void bossFight(int32_t module, int32_t action) {
    if (!talkBossExists(module)) return;
    // Setting the action also puts its timer back to 0, so the boss enters the fight at the start
    // of that action.
    talkBossSetAction(module, action);
    talkBossFlags(module, TalkBossFrozen, 0);
    talkBossFlags(module, TalkBossFighting, 1);
}

// Reverses the two flags of bossFight but leaves the action and its timer as they were.
void bossStop(int32_t module) {
    talkBossFlags(module, TalkBossFrozen, 1);
    talkBossFlags(module, TalkBossFighting, 0);
}

// Drops the fraction of the old position and leaves the camera alone, so an event that moves the
// player far has to set the camera itself or rely on a later letter.
void playerTo(int32_t x, int32_t y) {
    player.x = px(x);
    player.y = px(y);
}

// The bits stay set from one event to the next until a letter clears them, so the order of letters
// in a script matters.
void setBits(uint32_t bits) {
    stageEventFlags |= bits;
}
void clearBits(uint32_t bits) {
    stageEventFlags &= ~bits;
}

// The exclamations: plain printable ASCII, which is glyph markup as it stands.
void shout(const char* text, uint16_t colour) {
    popupAdd(text, colour, PopupFromRight, -4, 0, 0);
}
void sign(const char* text, uint16_t colour, int32_t x, int32_t y) {
    popupAdd(text, colour, PopupStill, 0, x, y);
}

// RGB 5-6-5 values: yellow 0xFFE0 is full red plus full green, cyan 0x07FF full green plus full
// blue.
constexpr uint16_t red = 0xF800, yellow = 0xFFE0, magenta = 0xF81F, white = 0xFFFF, cyan = 0x07FF;

// The script has to run 'a' before the other boss letters, because they do nothing while module 51
// has no boss.
void stage0(char e) {
    switch (e) {
    case 'a': talkCreateBossInPlace(51); break;
    case 'b': bossFace(51, true); break;
    case 'c': bossFace(51, false); break;
    // talkBossEvent passes its argument on as a sound number, so 'd' plays sound 0 by the same
    // path as sound 1 in 'e'.
    case 'd': talkBossEvent(51, 0); break;
    case 'e': talkBossPlaySound(51, 1); break; // the captain's steam whistle, the call
    case 'f': setBits(1u << 0); break;
    case 'g': setBits((1u << 8) | (1u << 12)); break;
    case 'h': clearBits((1u << 8) | (1u << 12)); break;
    case 'i': bossTo(51, 25408, 1984); break;
    default: break;
    }
}

void stage1(char e) {
    switch (e) {
    case 'a': talkSpawnBoss(47); break;
    case 'c': talkSpawnBoss(48); break;
    case 'd': bossFace(47, true); break;
    case 'f': bossFace(48, true); break;
    // Relative moves add up: from the place set by 'i', (9088, 512), 'g' leads to (9024, 508) and
    // a following 'j' to (9088, 504), back in x but 8 pixels off in y.
    case 'g': bossBy(48, -64, -4); break;
    case 'j': bossBy(48, 64, -4); break;
    case 'i': bossTo(48, 9088, 512); break;
    case 's':
        // The map's top-left corner is (0, 0): both coordinates come out 0, so the boss stays.
        bossTo(47, 0, 0);
        break;
    case 'k': setBits(1u << 0); break;
    // Bit 1 gives way to bit 2 in one event; bit 0 from 'k' is untouched.
    case 'm': clearBits(1u << 1); setBits(1u << 2); break;
    case 'b': shout("THE GATES ARE OPEN", yellow); break;
    case 'e': shout("HE SLIPPED AWAY!", red); break;
    case 'h': shout("WHAT A CLIMB", white); break;
    case 'n': shout("LOOK UP!", yellow); break;
    case 'o': shout("NOT AGAIN...", white); break;
    case 'p': shout("AFTER HIM!", red); break;
    case 'q': shout("THE SKY BRIDGE", cyan); break;
    case 'r': shout("ONE MORE STEP", white); break;
    default: break;
    }
}

void stage2(char e) {
    switch (e) {
    case 'a': talkSpawnBoss(49); break;
    case 'b': bossFace(49, true); break;
    case 'c':
        // Player and boss stand 256 pixels apart at the same height before the boss is released
        // into action 2.
        playerTo(4672, 448);
        bossTo(49, 4928, 448);
        bossFight(49, 2);
        break;
    case 'd':
        // Puts the player 180 pixels from the left edge of the view: after 'c', 4672 - 180 = 4492.
        // On the impossible difficulty the view follows the boss instead, 4928 - 180 = 4748, and
        // falls back to the player when there is no boss.
        cameraX = (player.x >> 16) - 180;
        if (difficulty == DifficultyImpossible) {
            if (talkBossExists(49)) cameraX = (talkBossX(49) >> 16) - 180;
            setBits(1u << 0);
        }
        break;
    case 'e':
        // Both move by the same 1280 pixels, so their distance and their fractions are kept. The
        // camera has to be worked out after the player's move, and bit 0 is cleared under the same
        // condition that set it in 'd'.
        player.x += px(1280);
        bossBy(49, 1280, 0);
        bossStop(49);
        cameraX = (player.x >> 16) - 180;
        if (difficulty == DifficultyImpossible) clearBits(1u << 0);
        break;
    case 'f': shout("PAY DAY!", yellow); break;
    case 'g': {
        static const char* const notes[13] = {"IOU", "BILL", "DEBT", "FEE", "TAX", "TOLL", "RENT",
                                              "DUES", "FINE", "LOAN", "LEVY", "TAB", "DUTY"};
        // Five notes a row, 96 pixels apart: note 7 falls in column 2 of row 1, at (288, 192). As
        // a row has an odd number of notes, the colours alternate down the columns as well as
        // along the rows.
        for (int i = 0; i < 13; i++) sign(notes[i], i % 2 ? yellow : white, 96 + (i % 5) * 96, 96 + (i / 5) * 96);
        break;
    }
    case 'h': shout("KEEP THE CHANGE!", yellow); break;
    case 'i': shout("BANKRUPT!", red); break;
    default: break;
    }
}

void stage3(char e) {
    switch (e) {
    case 'a': talkSpawnBoss(17); break;
    case 'b': talkCreateBossInPlace(16); break;
    case 'c': talkBossSetVx(17, px(7)); break;
    case 'd': bossFace(16, true); break;
    case 'e':
        // The effect appears 64 pixels above the boss's current position, so any placing has to
        // run first.
        if (talkBossExists(16)) talkBossEventAt(16, talkBossX(16), talkBossY(16) - px(64));
        break;
    case 'f': bossTo(17, 768, 896); break;
    case 'g':
        // 'g', 'h' and 'i' shift the player, boss 16 and boss 17 by the same 512 pixels, one
        // letter each; a script needs all three to keep the group together. The camera ends 380
        // pixels above the player.
        player.y += px(512);
        cameraY = (player.y >> 16) - 380;
        break;
    case 'h': bossBy(16, 0, 512); break;
    case 'i':
        if (talkBossExists(17)) bossToFixed(17, talkBossX(17), talkBossReportedY(17) + px(512));
        // The new height starts from what the module reports, not from the boss's own y; x is
        // passed back unchanged.
        break;
    case 'j':
        talkBossFlags(17, 32, 1);
        talkBossEvent(17, 0);
        break;
    case 'k': bossTo(16, 8256, 1408); break;
    case 'l': bossTo(17, 256, 1920); break;
    case 'm': shout("DOWN THE WELL!", white); break;
    case 'n': shout("IT'S COLLAPSING!", red); break;
    case 'o': shout("HOLD ON!", yellow); break;
    case 'p': shout("THE DEEP ROAD", cyan); break;
    case 'q': shout("WHO GOES THERE?", white); break;
    case 'r': shout("BREAK THROUGH!", red); break;
    default: break;
    }
}

// A point within ±128 pixels of (x, y) (16.16), two draws.
void attackAround(int32_t x, int32_t y) {
    // The mask gives 0 to 255, so the offset runs from -128 to 127; a masked draw of 200 gives 72.
    // Separate statements fix x as the first draw.
    int32_t dx = (gameRandomNext() & 255) - 128;
    int32_t dy = (gameRandomNext() & 255) - 128;
    talkBossAttackAt(50, x + px(dx), y + px(dy));
}

void stage4(char e) {
    switch (e) {
    case 'a': talkSpawnBoss(50); break;
    case 'b': bossFace(50, true); break;
    case 'c': talkBossEvent(50, 1); break;
    case 'd': talkBossEvent(50, 0); break;
    case 'e':
        // The check comes before the call so that no random numbers are drawn when there is no
        // boss.
        if (talkBossExists(50)) attackAround(player.x, player.y);
        break;
    case 'f':
        if (talkBossExists(50)) attackAround(talkBossX(50), talkBossY(50));
        break;
    case 'g': setBits(1u << 4); break;
    case 'h':
        bossTo(50, 3264, 768);
        // The camera numbers belong to the player position set here: 2432 - 300 = 2132 and 1280 -
        // 370 = 910. Change them together. The boss, 832 pixels to the right, starts outside the
        // 640-pixel view.
        player.state |= FacingLeft;
        playerTo(2432, 1280);
        clearBits(1u << 4);
        setBits(1u << 0);
        cameraX = 2132;
        cameraY = 910;
        break;
    case 'i':
        bossFace(50, false);
        bossTo(50, 8064, 256);
        // Bit 0, set by 'h', gives way to bit 8. The camera again stands 300 pixels left of the
        // player (10304 - 300 = 10004), but at the map's top edge.
        clearBits(1u << 0);
        setBits(1u << 8);
        playerTo(10304, 256);
        cameraX = 10004;
        cameraY = 0;
        break;
    default: break;
    }
}

void stage5(char e) {
    switch (e) {
    case 'a': {
        const char* text = "THE MIRROR LIES";
        shout(text, red);
        sign(text, red, 96, 96);
        sign(text, yellow, 288, 176);
        sign(text, magenta, 96, 256);
        sign(text, white, 288, 336);
        break;
    }
    case 'b':
        for (int i = 0; i < 10; i++) {
            // Rising sprites of the stage's front dressing, anywhere in the view.
            int32_t x = cameraX + gameRandomNext() % 640;
            int32_t y = cameraY + gameRandomNext() % 480;
            int32_t scale = gameRandomNext() & 0x3FFF;
            listPushFront(&riseList, Rise{px(x), px(y), 0, -0xE666, scale});
        }
        break;
    case 'c': shout("WHICH WAY IS UP?", white); break;
    case 'd': shout("DON'T LOOK BACK", magenta); break;
    case 'e': shout("THE GLASS CRACKS!", cyan); break;
    default: break;
    }
}

void stage6(char e) {
    switch (e) {
    case 'a': talkSpawnBoss(51); break;
    case 'b': bossFace(51, true); break;
    case 'c': setBits(1u << 8); break;
    case 'd': clearBits(1u << 8); break;
    case 'e': talkBossEvent(51, 0); break;
    case 'f': talkBossEvent(51, 1); break;
    case 'g': shout("STARFALL!", yellow); break;
    case 'h': shout("THE SKY IS BURNING", red); break;
    case 'i': shout("QUIET AGAIN...", white); break;
    default: break;
    }
}

void stage7(char e) {
    switch (e) {
    case 'a': talkSpawnBoss(52); break;
    case 'b': talkSpawnBoss(3); break;
    case 'c': bossFace(52, true); break;
    case 'd': bossFace(3, true); break;
    case 'e': bossFace(52, false); break;
    case 'h': playerTo(320, 12544); break;
    case 'i':
        // Reads the player's position, so it belongs after 'h': from (320, 12544) the camera goes
        // to (30, 12244).
        cameraX = (player.x >> 16) - 290;
        cameraY = (player.y >> 16) - 300;
        break;
    case 'j':
        bossTo(3, 23552, 12480);
        // Releases the boss into action 9 without the fight flag, which is why bossFight is not
        // used; 'l' later clears flag 8 and freezes the boss again, but leaves the action at 9.
        if (talkBossExists(3)) {
            talkBossSetAction(3, 9);
            talkBossFlags(3, TalkBossFrozen, 0);
            talkBossFlags(3, 8, 1);
        }
        break;
    case 'k': bossTo(3, 15296, 8768); break;
    case 'l':
        talkBossFlags(3, 8, 0);
        talkBossFlags(3, TalkBossFrozen, 1);
        setBits(1u << 0);
        break;
    case 'm': playerTo(24640, 576); break;
    case 'n':
        // Seen from the place 'm' gives the player, the boss stands 128 pixels to the right and
        // 512 higher, so facing left turns it towards the player.
        bossTo(52, 24768, 64);
        bossFight(52, 2);
        bossFace(52, true);
        break;
    case 'o': setBits(1u << 1); break;
    case 'p':
        // Uses the offsets of 'i' with the boss in the player's place. Without the check a missing
        // boss would read as position 0 and throw the camera to (-290, -300).
        if (talkBossExists(3)) {
            cameraX = (talkBossX(3) >> 16) - 290;
            cameraY = (talkBossY(3) >> 16) - 300;
        }
        break;
    case 'q': sign("RUN!", red, 256, 208); break;
    case 'r':
        sign("THE ICE", cyan, 160, 160);
        sign("IS THIN", cyan, 320, 256);
        break;
    default: break;
    }
}

void stage8(char e) {
    switch (e) {
    case 'a': talkSpawnBoss(49); break;
    case 'b': talkSpawnBoss(53); break;
    case 'c': bossFace(49, true); break;
    case 'd': bossFace(53, true); break;
    case 'e': bossFace(49, false); break;
    case 'f': bossFace(53, false); break;
    // The overlay spans the whole 640×480 screen, while the talk flashes stay within the
    // playfield.
    case 'g': addScreenOverlay(OverlayBlend, 500, 0, 0, 640, 480, 0xA000, 0x0000); break;
    case 'h': playerTo(128, 3712); break;
    case 'i':
        setBits((1u << 0) | (1u << 1));
        // Has to follow 'h', since it reads the player's new position. The vertical offset is 170,
        // against 300 in stage 7, so the player sits higher in the view: 3712 - 170 = 3542.
        cameraX = (player.x >> 16) - 290;
        cameraY = (player.y >> 16) - 170;
        break;
    case 'j': setBits(1u << 12); break;
    case 'k': shout("THE LAST DOOR", yellow); break;
    default: break;
    }
}

void stageT(char e) {
    switch (e) {
    case 'a': shout("LET'S GO!", yellow); break;
    case 'b': shout("TRIPLE JUMP!", cyan); break;
    case 'c': shout("COURSE COMPLETE!", yellow); break;
    default: break;
    }
}

} // namespace

// Letters have a meaning only within their stage: 'b' turns a boss in stage 0 but shows a popup in
// stage 1. The stage comes from the argument and is not compared with the stage being played; an
// unknown one is ignored.
void talkStageEvent(char stage, char letter) {
    switch (stage) {
    case '0': stage0(letter); break;
    case '1': stage1(letter); break;
    case '2': stage2(letter); break;
    case '3': stage3(letter); break;
    case '4': stage4(letter); break;
    case '5': stage5(letter); break;
    case '6': stage6(letter); break;
    case '7': stage7(letter); break;
    case '8': stage8(letter); break;
    case 't': stageT(letter); break;
    default: break;
    }
}
