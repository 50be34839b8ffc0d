// The hexadecimal conversion of the stage script fields: strtoul in base 16, kept to 32 bits.
#include <gtest/gtest.h>

#include "resources/number_fields.h"

namespace {

TEST(NumberFields, HexadecimalReadsLikeStrtoulOnThirtyTwoBits) {
    struct Case {
        const char* field;
        uint32_t value;
    } cases[] = {
        {"4a", 0x4A},
        {" \t0x40\r", 0x40},
        {"0x", 0}, // the 0 alone, the x ends it
        {"-1", 0xFFFFFFFF},
        {"ffffffff", 0xFFFFFFFF},
        {"100000000", 0xFFFFFFFF},  // too large
        {"-100000000", 0xFFFFFFFF}, // too large: not negated
        {"", 0},
        {"zz", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexFieldValue(c.field), c.value) << '"' << c.field << '"';
}

} // namespace
