// The note language of the score's voices and patterns (the MML-like part of a score file):
// read by scoreParse once the instruments and patterns of the file are known.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/contentgen/music_score.h"

// A piece of score text with the source line of every character, so that an error inside a
// pattern that a voice plays points at the pattern's own line.
struct ScoreText {
    std::string chars;
    std::vector<int> lines;
    void append(const std::string& text, int line) {
        chars += text;
        lines.insert(lines.end(), text.size(), line);
        chars += ' ';
        lines.push_back(line);
    }
};

// Reads the notes of one voice into score->notes (instrument `instrument` at the start) and
// returns its length in ticks through *length. Returns 0, or 1 with a message in *error.
int mmlReadVoice(Score* score, const std::map<std::string, ScoreText>& patterns, const ScoreText& body,
                 int voice, int instrument, int64_t* length, std::string* error);

// Ticks of a length written as a note value: "4" a quarter, "8." a dotted eighth, "3/16" three
// sixteenths. Returns 0 when the text is no such length.
int64_t mmlLengthTicks(const std::string& text);
