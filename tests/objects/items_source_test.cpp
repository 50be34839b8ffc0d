// The item-table and gimmick-script compilers (readable sources to the game's number text) and
// the item and gimmick files of the generated game archive.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "combat/bullets.h"
#include "combat/enemies.h"
#include "graphics/surface.h"
#include "items_fixture.h"
#include "resources/archive.h"
#include "tools/contentgen/gimmick_script_source.h"
#include "tools/contentgen/item_table_source.h"

namespace {

using namespace itemtest;

// Gives the file's bytes unchanged, since binary mode leaves line ends alone. A file that can't be
// opened gives an empty string rather than a failure, so the callers need their own check that
// something came of it.
std::string read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const std::string stagesRoot = std::string(VANTOR_SOURCE_DIR) + "/content/stages/";

// Both compilers write into the same string here, one after the other. Each expected text is
// compared whole, so a compiler that appended to out instead of replacing it would fail on the
// second call.
TEST(ItemSources, CompileToTheGameText) {
    std::string out;
    StageSourceError error;
    const std::string table =
        "# a comment\ncolumns x y rare\nrare 3 4 sun-crown   # trailing\n\nrare 10 0 ember-lamp\n";
    // Map size 20 by 10. The comment line, the blank line and the trailing comment leave nothing
    // in the table; sun-crown becomes 2 and ember-lamp 7.
    ASSERT_EQ(itemTableCompile("items.txt", table, 20, 10, &out, &error), 0) << error.text();
    EXPECT_EQ(out, "3,4,2\n10,0,7\n");
    // The second row ends in a carriage return and a line feed, and neither may stick to the last
    // word or show in the output.
    const std::string script = "columns x y look move kind state\n"
                               "gimmick 3 4 iron-crate still block on\n"
                               "gimmick 5 2 stone-lift right-and-back platform off\r\n";
    ASSERT_EQ(gimmickScriptCompile("gimmicks.txt", script, 20, 10, &out, &error), 0) << error.text();
    EXPECT_EQ(out, "3,4,0,3,0,1\n5,2,1,1,2,0\n");
    // out still holds the script's numbers from above, so an empty result shows that success with
    // no rows clears it.
    EXPECT_EQ(itemTableCompile("items.txt", "", 20, 10, &out, &error), 0);
    EXPECT_EQ(out, "") << "an empty source gives an empty table";
}

// One faulty source and the error it must give. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits and underscores.
struct BadSource {
    const char* name;
    // Chooses the compiler: true for the gimmick script, false for the item table.
    bool gimmick;
    std::string text;
    std::string where; // "line:column"
    std::string says;  // part of the message
};

class BrokenSources : public ::testing::TestWithParam<BadSource> {};

TEST_P(BrokenSources, FailWithFileLineAndColumn) {
    const BadSource& c = GetParam();
    // A marker no compiler would write. A failed compile has to leave the caller's output as it
    // was, and the marker shows that it did.
    std::string out = "untouched";
    StageSourceError error;
    int result = c.gimmick ? gimmickScriptCompile("g.txt", c.text, 20, 10, &out, &error)
                           : itemTableCompile("i.txt", c.text, 20, 10, &out, &error);
    ASSERT_EQ(result, 1);
    EXPECT_EQ(out, "untouched");
    // The message starts with file, line and column, for example "i.txt:2:10: " for an unknown
    // rare item. Only this prefix and one phrase are compared, so the rest of the wording can
    // change freely.
    std::string expected = std::string(c.gimmick ? "g.txt:" : "i.txt:") + c.where + ": ";
    EXPECT_EQ(error.text().substr(0, expected.size()), expected) << error.text();
    EXPECT_NE(error.text().find(c.says), std::string::npos) << error.text();
}

const std::string itemHead = "columns x y rare\n", gimmickHead = "columns x y look move kind state\n";

// Lines and columns count from 1. A bad value is reported where its word starts: in "rare 1 1
// gold-bar" the name starts at column 10. A wrong number of values is reported at column 1. Map
// limits are exclusive, so column 20 and row 10 are already outside a map of 20 by 10. For travel
// the far end counts: a lift starting at column 17 reaches 20 and is refused at its x, one
// starting at row 8 reaches 10 and is refused at its y.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSources,
    ::testing::Values(
        BadSource{"unknown_rare", false, itemHead + "rare 1 1 gold-bar\n", "2:10",
                  "unknown rare item 'gold-bar'"},
        BadSource{"column_outside_the_map", false, itemHead + "rare 20 1 moon-coin\n", "2:6",
                  "outside the map"},
        BadSource{"row_outside_the_map", false, itemHead + "rare 1 10 moon-coin\n", "2:8", "outside the map"},
        BadSource{"not_a_number", false, itemHead + "rare -1 1 moon-coin\n", "2:6", "no column number"},
        BadSource{"too_few_values", false, itemHead + "rare 1 1\n", "2:1", "needs 3 values"},
        BadSource{"too_many_values", false, itemHead + "rare 1 1 moon-coin 4\n", "2:1", "needs 3 values"},
        BadSource{"no_columns_line", false, "rare 1 1 moon-coin\n", "1:1", "before the columns line"},
        BadSource{"wrong_columns", false, "columns x rare y\n", "1:1", "must read"},
        BadSource{"same_place_twice", false, itemHead + "rare 1 1 moon-coin\nrare 1 1 rose-gem\n", "3:6",
                  "same place"},
        BadSource{"unknown_line", false, itemHead + "gem 1 1 moon-coin\n", "2:1", "unknown line 'gem'"},
        BadSource{"unknown_look", true, gimmickHead + "gimmick 1 1 cloud still platform on\n", "2:13",
                  "unknown look"},
        BadSource{"unknown_move", true, gimmickHead + "gimmick 1 1 plank-lift spin platform on\n", "2:24",
                  "unknown move 'spin'"},
        BadSource{"unknown_kind", true, gimmickHead + "gimmick 1 1 plank-lift still wall on\n", "2:30",
                  "unknown kind"},
        BadSource{"unknown_state", true, gimmickHead + "gimmick 1 1 plank-lift still block maybe\n", "2:36",
                  "unknown state"},
        BadSource{"travel_leaves_the_map_sideways", true,
                  gimmickHead + "gimmick 17 1 plank-lift right-and-back platform on\n", "2:9",
                  "reaches column 20"},
        BadSource{"travel_leaves_the_map_downwards", true,
                  gimmickHead + "gimmick 1 8 plank-lift down-and-back platform on\n", "2:11",
                  "reaches row 10"},
        BadSource{"gimmick_field_count", true, gimmickHead + "gimmick 1 1 plank-lift still platform\n", "2:1",
                  "needs 6 values"}),
    [](const ::testing::TestParamInfo<BadSource>& info) { return std::string(info.param.name); });

// Runs the real tutorial sources through compiler and parser in turn. The size 82 by 16 is given
// by hand and has to follow the tutorial's map if that changes.
TEST(ItemSources, TheTutorialsSourcesFitItsMap) {
    std::string out;
    StageSourceError error;
    ASSERT_EQ(itemTableCompile("t/items.txt", read(stagesRoot + "t/items.txt"), 82, 16, &out, &error), 0)
        << error.text();
    ItemStage stage;
    // The parser returns how many places it added. The lower bound also catches a source file that
    // could not be read, which would compile to an empty table without an error.
    EXPECT_GE(parseItemTable(out.data(), (int32_t)out.size()), 3);
    ASSERT_EQ(
        gimmickScriptCompile("t/gimmicks.txt", read(stagesRoot + "t/gimmicks.txt"), 82, 16, &out, &error), 0)
        << error.text();
    EXPECT_GE(parseGimmickScript(out.data(), (int32_t)out.size()), 1);
}

// The generated game archive holds the three item sheets, the gimmick sheet and the two item
// sounds in the sizes the modules cut, a table and a script for every stage, and the tutorial's.
TEST(ItemData, TheArchiveHoldsTheItemAndGimmickFiles) {
    // Everything below loads from this archive, so a failed open or sheet load stops the test
    // before an image pointer is used.
    ASSERT_EQ(archiveOpen(&gameArchive, (std::string(VANTOR_DATA_ROOT) + "/data/2.bzo").c_str()), 0);
    ASSERT_EQ(itemsLoad(), 0);
    EXPECT_EQ(itemImage->width, 128);
    EXPECT_EQ(itemImage->height, 16);
    EXPECT_EQ(itemRareImage->width, 256);
    EXPECT_EQ(itemEffectImage->width, 128);
    EXPECT_EQ(itemEffectImage->height, 32);
    ASSERT_EQ(gimmickLoad(), 0);
    EXPECT_EQ(gimmickImage->width, 128);
    EXPECT_EQ(gimmickImage->height % 64, 0);
    for (int32_t stage = 0; stage <= 9; stage++) {
        EXPECT_EQ(archiveLoad(&gameArchive, itemTableFile(stage)), 0) << stage;
        EXPECT_EQ(archiveLoad(&gameArchive, gimmickScriptFile(stage)), 0) << stage;
    }
    // The two loaders take no argument and go by stageNo; 9 is the tutorial.
    stageNo = 9;
    ASSERT_EQ(itemTableLoad(), 0);
    ASSERT_EQ(gimmickScriptLoad(), 0);
    int rare = 0;
    for (ObjectNode* n = rarePlaces.first(); n != nullptr; n = n->next) {
        rare++;
        // The kind is a cell index into a sheet of 32-pixel cells: 256 / 32 = 8 cells, so kinds 0
        // to 7 have a picture.
        EXPECT_LT(listPayload<RarePlace>(n)->kind, itemRareImage->width / 32) << "a cell for every rare item";
    }
    EXPECT_GE(rare, 3);
    ASSERT_NE(gimmickPlaces.first(), nullptr);
    const GimmickPlace* lift = listPayload<GimmickPlace>(gimmickPlaces.first());
    EXPECT_NE(lift->behaviour, 0) << "the tutorial's platform moves";
    EXPECT_LT(lift->picture, gimmickImage->height / 64);
    itemsRelease();
    gimmickRelease();
    // itemsLoad installed the drop hooks; later tests start without them.
    enemyDropItems = nullptr;
    bulletItemDrop = nullptr;
    archiveClose(&gameArchive);
}

} // namespace
