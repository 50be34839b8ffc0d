// The dialogue compiler: readable talks to the script the game types, and the refusals with file,
// line and column; the trigger list compiler.
#include <gtest/gtest.h>

#include <string>

#include "tools/contentgen/dialogue_source.h"

namespace {

// The output is checked in three parts: the head exactly, the middle by searching, the tail
// exactly. The middle is searched because the continuation line holds substituted bytes that the
// test does not spell out.
TEST(TalkSource, CompilesSpeakersWaitsCommandsAndEnds) {
    std::string out;
    StageSourceError error;
    const char* text = "# a comment\ncast Wren blue\n\ntalk first\n[plate player] [!+E]\nWren: Hi.\n> #1 @ home!\n"
                       "wait\n[event a]\nend\ntalk last\n[pose 049 2]\nwait\nclear\n";
    ASSERT_EQ(dialogueCompile("t.txt", text, 't', &out, &error), 0) << error.text();
    // A page has a line break between its two size commands, a further line on the same page a
    // space.
    const std::string page = "!@B\n!@C", line = "!@B !@C";
    std::string expected = "!=A" + page + "!%a!+E" + line + "!@dWren:!@a Hi.\n" + line;
    // The continuation line: '!' and '@' take their page cells, so the script never reads them as
    // a command or a wait.
    EXPECT_EQ(out.substr(0, expected.size()), expected);
    std::string rest = out.substr(expected.size());
    // The first '@' left must be the wait's own, the one followed by a new window. Had the '@' of
    // "#1 @ home!" been copied as it is, find would stop there earlier.
    EXPECT_EQ(rest.find('@'), rest.find("@\n!=A"));
    EXPECT_NE(rest.find("@\n!=A" + page + "!\"ta!#"), std::string::npos);
    // The wait opens a fresh page even though only the closing command follows it.
    const std::string last = "!=A" + page + "!-G@\n!=A" + page + "!/";
    EXPECT_EQ(out.substr(out.size() - last.size()), last);
}

TEST(TalkSource, TheLastTalkEndsTheStage) {
    std::string out;
    StageSourceError error;
    ASSERT_EQ(dialogueCompile("t.txt", "talk\nclear\n", '2', &out, &error), 0);
    EXPECT_EQ(out, "!=A!@B\n!@C!/");
}

// Each text must fail with 1 and report the given line, counted from 1; the message need only
// contain the fragment.
TEST(TalkSource, RefusesWhatTheGameCannotShowOrRun) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"cast A ink\ntalk\nA: snow ☃\nwait\nend\n", 3, "U+2603"},
        {"talk\n[dance]\nend\n", 2, "unknown command [dance]"},
        {"talk\n[!Q]\nend\n", 2, "unknown command"},
        {"talk\n[!+K]\nend\n", 2, "unknown command"},
        {"talk\n[!#]\nend\n", 2, "unknown command"},
        {"talk\n[window E]\nend\n", 2, "unknown command"}, // the sheet has four windows
        {"talk\n[!=E]\nend\n", 2, "unknown command"},
        {"talk\n[event z]\nend\n", 2, "unknown command"},
        {"talk\n[pose 049 3]\nend\n", 2, "unknown command"},
        {"talk\nNobody: hello\nend\n", 2, "unknown speaker Nobody"},
        {"talk\n> 12345678901234567890123456789012\nwait\nend\n", 2, "wider than the window"},
        {"talk\n> 1\n> 2\n> 3\n> 4\n> 5\n> 6\nwait\nend\n", 7, "more lines than the window"},
        {"talk\n[size E]\n> 1\n> 2\n> 3\n", 5, "more lines"},
        {"talk one\n> hi\nwait\n", 1, "never ended"},
        {"talk one\nwait\ntalk two\nend\n", 3, "before the talk of line 1 ended"},
        {"> stray\n", 1, "outside a talk"},
        {"talk\n> unread\nend\n", 3, "put a wait first"},
        {"end\n", 1, "outside a talk"},
        {"talk\njust words\nend\n", 2, "not a speaker line"},
        {"cast Wren purple\n", 1, "colours"},
    };
    for (const Case& c : cases) {
        std::string out;
        StageSourceError error;
        EXPECT_EQ(dialogueCompile("stage/talk.txt", c.text, '2', &out, &error), 1) << c.text;
        EXPECT_EQ(error.file, "stage/talk.txt");
        EXPECT_EQ(error.line, c.line) << c.text << " → " << error.text();
        EXPECT_NE(error.message.find(c.message), std::string::npos) << c.text << " → " << error.text();
    }
}

TEST(TalkSource, TriggerLinesBecomeTriples) {
    std::string out;
    StageSourceError error;
    ASSERT_EQ(talkTriggersCompile("ts.txt", "# goal\ncolumn 7\nrow 3   # the lower yard\n", 80, 16, &out, &error), 0);
    // The third number tells the kinds apart: 0 for a column, 1 for a row. The unused coordinate
    // is written as 0.
    EXPECT_EQ(out, "7,0,0\n0,3,1\n");
    // With 80 columns and 16 rows the highest valid numbers are 79 and 15, so the first two miss
    // by one. The rest are an unknown word, a missing number and one number too many.
    const char* bad[] = {"column 80\n", "row 16\n", "diagonal 3\n", "column x\n", "column 1 2\n"};
    for (const char* text : bad) {
        EXPECT_EQ(talkTriggersCompile("ts.txt", text, 80, 16, &out, &error), 1) << text;
        EXPECT_EQ(error.line, 1);
    }
}

} // namespace
