// The ending's name cards through their lives: the arrival on the 16th update, the star of 30
// after-images, the three pieces at the card's 30th update, their moves, the fade and removal.
#include "frontend/ending_cards.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int32_t px = 65536;

std::vector<EndingCard> records() {
    std::vector<EndingCard> all;
    for (ObjectNode* n = endingCards.first(); n != nullptr; n = n->next)
        all.push_back(*listPayload<EndingCard>(n));
    return all;
}

class EndingCards : public ::testing::Test {
  protected:
    void TearDown() override { endingCardsClear(); }
    static void updates(int n) {
        for (int i = 0; i < n; i++)
            endingCardsUpdate();
    }
};

TEST_F(EndingCards, ACardArrivesOnItsSixteenthUpdateAndLeavesAStarOfThirtyEchoes) {
    EndingCard* card = endingCardAdd(19, 320 * px, 240 * px);
    EXPECT_EQ(card->x, 832 * px);
    EXPECT_EQ(card->alpha, 0xA000);
    updates(15);
    EXPECT_EQ(records().size(), 1u);
    EXPECT_EQ(card->mode, EndingArriving);
    updates(1);
    ASSERT_EQ(records().size(), 31u);
    EXPECT_EQ(card->mode, EndingArrived);
    EXPECT_EQ(card->x, 320 * px);
    EXPECT_EQ(card->vx, 0);
    EXPECT_EQ(card->timer, 0);
    // Added in the order right, left, down, up, each to the front: the newest is the last upward one.
    std::vector<EndingCard> all = records();
    EXPECT_EQ(all[0].vy, -28 * px);
    EXPECT_EQ(all[29].vx, 4 * px);
    EXPECT_EQ(all[30].mode, EndingArrived);
    for (int i = 0; i < 30; i++) {
        EXPECT_EQ(all[(size_t)i].mode, EndingEchoMoving);
        EXPECT_EQ(all[(size_t)i].x, 320 * px); // they move from the next update on
        EXPECT_EQ(all[(size_t)i].picture, 19);
    }
    // Each echo moves 16 times, then rests.
    updates(16);
    all = records();
    EXPECT_EQ(all[29].x, (320 + 16 * 4) * px);
    EXPECT_EQ(all[29].mode, EndingEchoResting);
    EXPECT_EQ(all[0].y, (240 - 16 * 28) * px);
    EXPECT_EQ(all[29].vx, 0);
}

TEST_F(EndingCards, AtItsThirtiethUpdateTheCardThrowsOutThreePieces) {
    EndingCard* card = endingCardAdd(3, 320 * px, 240 * px);
    updates(16 + 30); // arrived, then t = 0 … 29
    EXPECT_EQ(records().size(), 31u);
    updates(1); // t = 30
    std::vector<EndingCard> all = records();
    ASSERT_EQ(all.size(), 34u);
    EXPECT_EQ(all[2].type, EndingPiece);
    EXPECT_EQ(all[2].mode, EndingBannerRight);
    EXPECT_EQ(all[2].x, 640 * px);
    EXPECT_EQ(all[2].y, card->y);
    EXPECT_EQ(all[1].mode, EndingBannerTop);
    EXPECT_EQ(all[1].x, card->x);
    EXPECT_EQ(all[1].y, 0);
    EXPECT_EQ(all[0].mode, EndingPlateLeft);
    EXPECT_EQ(all[0].x, -64 * px);
    // The banner slides to 512 in four updates, then creeps half a pixel an update.
    updates(4);
    all = records();
    EXPECT_EQ(all[2].x, 512 * px);
    EXPECT_EQ(all[1].y, 128 * px);
    EXPECT_EQ(all[0].x, 448 * px + 2 * (px / 4)); // two jumps of 256, then a quarter pixel twice
    updates(1);
    EXPECT_EQ(records()[2].x, 512 * px - px / 2);
}

TEST_F(EndingCards, PlatesFadeAfter180UpdatesAndPiecesLeaveAt256) {
    EndingCard* piece = endingPieceAdd(640 * px, 100 * px, 0, EndingBannerRight);
    updates(250);
    EXPECT_EQ(piece->x, (640 - 4 * 32) * px - 246 * (px / 2));
    updates(1); // t = 250: off to the left
    EXPECT_EQ(piece->vx, -128 * px);
    updates(6); // t = 251 … 256: freed at 256
    EXPECT_TRUE(records().empty());

    endingCardAdd(1, 320 * px, 240 * px);
    updates(16);  // arrived with its echoes
    updates(251); // the card's t = 0 … 250
    std::vector<EndingCard> all = records();
    bool cardLeft = false;
    for (const EndingCard& c : all)
        cardLeft = cardLeft || (c.type == EndingPlate && c.mode == EndingArrived);
    EXPECT_TRUE(cardLeft);
    updates(1); // t = 251: its weight runs below 0
    for (const EndingCard& c : records())
        EXPECT_FALSE(c.type == EndingPlate && c.mode == EndingArrived);
}

} // namespace
