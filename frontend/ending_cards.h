// The ending's name cards: a card flies to its place, leaves a star of fading after-images and
// throws out its name banner, vertical banner and small plate, all cut from the talk scenes'
// name sheet (picture p is the 192×128 block at ((p >> 4)·192, (p & 15)·128)).
#pragma once
#include "shell/object_list.h"

#include <cstdint>

struct Surface;

enum EndingCardType : uint8_t { EndingPlate = 0, EndingPiece = 1 };
// Plates: 0 arriving card, 1 after-image moving, 2 after-image resting, 3 arrived card.
enum EndingPlateMode : uint8_t {
    EndingArriving = 0,
    EndingEchoMoving = 1,
    EndingEchoResting = 2,
    EndingArrived = 3
};
// Pieces: 0 name banner from the right, 1 vertical banner from the top, 2 small plate from the left.
enum EndingPieceMode : uint8_t { EndingBannerRight = 0, EndingBannerTop = 1, EndingPlateLeft = 2 };

struct EndingCard {
    int32_t x, y;             // top-left corner, 16.16 screen pixels
    int32_t vx, vy;           // added every update, 16.16
    int32_t targetX, targetY; // where an arriving card stops; 0 for pieces
    int32_t alpha;            // blend weight of a plate, 0x10000 opaque
    uint16_t timer;           // updates in the current life stage
    int16_t picture;          // block of the name sheet
    uint8_t type;             // EndingCardType
    uint8_t mode;             // EndingPlateMode or EndingPieceMode
};

// Newest first. Emptied by endingCardsClear.
extern ObjectList endingCards;
// "2/action/subscene/talkeffectname.gif", read by endingCardsDraw.
extern Surface* endingNameSheet;

// A card arriving at (targetX, targetY) (16.16) from 512 pixels down and to the right, at 32
// pixels an update: it reaches its place on its 16th update.
EndingCard* endingCardAdd(int16_t picture, int32_t targetX, int32_t targetY);
// A banner piece at (x, y) (16.16) moving as its mode says.
EndingCard* endingPieceAdd(int32_t x, int32_t y, int16_t picture, uint8_t mode);
// One update of every record, newest first; records added meanwhile wait for the next update.
void endingCardsUpdate();
// Plates blended at their weight, then pieces keyed, into the locked destination.
void endingCardsDraw(uint16_t* dst, int32_t dstPitch);
void endingCardsClear();
