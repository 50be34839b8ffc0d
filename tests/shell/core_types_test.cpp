// ObjectList, GameRandom and the sine table.
#include "shell/game_random.h"
#include "shell/object_list.h"
#include "shell/sine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Payload that counts its living instances, which lets the list tests see whether nodes free what
// they hold. Both constructors add one and the destructor takes one away, so temporaries passed to
// listPushFront cancel out and the count equals the payloads still in lists. Declaring the copy
// constructor also suppresses the implicit move, so no instance goes uncounted. The counter is
// shared by all tests, so each must free its list.
struct Counted {
    int value;
    static int alive;
    explicit Counted(int v = 0) : value(v) { alive++; }
    Counted(const Counted& other) : value(other.value) { alive++; }
    ~Counted() { alive--; }
};
int Counted::alive = 0;

// Reads the list front to back; every node must hold a Counted, as the payload cast is not
// checked.
std::vector<int> values(const ObjectList& list) {
    std::vector<int> out;
    for (ObjectNode* node = list.first(); node != nullptr; node = node->next)
        out.push_back(listPayload<Counted>(node)->value);
    return out;
}

TEST(ObjectList, InsertsAtTheFrontAndLinksBothWays) {
    ObjectList list;
    for (int i = 1; i <= 3; i++)
        listPushFront(&list, Counted(i));
    EXPECT_EQ(values(list), (std::vector<int>{3, 2, 1}));
    ObjectNode* first = list.first();
    // The list's head is itself a node, so the first element has a valid previous like the others.
    EXPECT_EQ(first->previous, &list.head);
    EXPECT_EQ(first->next->previous, first);
    EXPECT_EQ(first->next->next->next, nullptr);
    listFreeAll(&list);
}

TEST(ObjectList, UnlinkReturnsTheNextNodeAndFreesThePayload) {
    ObjectList list;
    for (int i = 1; i <= 5; i++)
        listPushFront(&list, Counted(i));
    // Remove the even values while walking, the way every update loop does.
    for (ObjectNode* node = list.first(); node != nullptr;)
        node = listPayload<Counted>(node)->value % 2 == 0 ? listNodeUnlink(node) : node->next;
    EXPECT_EQ(values(list), (std::vector<int>{5, 3, 1}));
    EXPECT_EQ(Counted::alive, 3);
    // Unlinking the last node returns null; unlinking the first relinks the head.
    ObjectNode* last = list.first()->next->next;
    EXPECT_EQ(listNodeUnlink(last), nullptr);
    // The list is now 5, 3; unlinking 5 returns 3, which must point back to the head.
    EXPECT_EQ(listNodeUnlink(list.first())->previous, &list.head);
    EXPECT_EQ(values(list), (std::vector<int>{3}));
    listFreeAll(&list);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(ObjectList, FreeAllEmptiesAndAllowsReuse) {
    ObjectList list;
    // Freeing a list that was never filled is allowed.
    listFreeAll(&list);
    for (int i = 0; i < 100; i++)
        listPushFront(&list, Counted(i));
    listFreeAll(&list);
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(Counted::alive, 0);
    listPushFront(&list, Counted(7));
    EXPECT_EQ(values(list), (std::vector<int>{7}));
    listFreeAll(&list);
}

TEST(GameRandom, FollowsXorshift128FromTheSeedingRule) {
    struct Case {
        uint32_t seed;
        std::vector<int> expected;
    } cases[] = {
        {1, {4098, 12326, 28782, 28926, 28924, 29130, 29316, 29994}},
        {0x12345678, {16436, 4040, 4261, 3787, 17816, 414, 30228, 25224}},
        {0, {0, 0, 0}}, // an all-zero state stays zero: the seed must never be 0 in play
    };
    for (const Case& c : cases) {
        // Seeding restarts the sequence, so no case depends on the draws before it.
        gameRandomSeed(c.seed);
        std::vector<int> drawn;
        for (size_t i = 0; i < c.expected.size(); i++)
            drawn.push_back(gameRandomNext());
        EXPECT_EQ(drawn, c.expected) << "seed " << c.seed;
    }
    gameRandomSeed(0x80000001u); // the shifts wrap modulo 2^32
    // Twice the seed is 0x100000002, which leaves 2 in 32 bits; sixteen times it is 0x800000010,
    // which leaves 16.
    EXPECT_EQ(gameRandom.x, 2u);
    EXPECT_EQ(gameRandom.w, 16u);
}

TEST(SineTable, HoldsSinglePrecisionSinesInSixteenSixteen) {
    sinTableBuild();
    EXPECT_EQ(sinTable[0], 0);
    // A turn has 512 steps and 65536 stands for 1.0, so step 1 is sin(2π/512) × 65536 = 804.2, cut
    // to 804. Step 64 is 46340.95, cut to 46340 rather than rounded up.
    EXPECT_EQ(sinTable[1], 804);
    EXPECT_EQ(sinTable[64], 46340);
    EXPECT_EQ(sinTable[128], 65536);
    EXPECT_EQ(sinTable[256], 0); // single-precision sin(pi) is -8.7e-8, truncated toward zero
    EXPECT_EQ(sinTable[384], -65536);
    EXPECT_EQ(sinTable[511], -804);
    // Angles wrap at a full turn, so 640 reads the same entry as 128; negative angles must work as
    // well, as cosFixed(-128) below shows.
    EXPECT_EQ(sinFixed(512 + 128), 65536);
    EXPECT_EQ(cosFixed(0), 65536);
    EXPECT_EQ(cosFixed(-128), 0);
    EXPECT_EQ(cosFixed(256), -65536);
}

} // namespace
