// The enemy-script compiler: a readable enemy list (named columns, comments, symbolic names) to
// the game's comma-separated script text of fourteen fields an enemy.
#pragma once
#include <map>
#include <string>

// The names a script may use besides the fixed ones (looks, moves, lasers, colours, flags):
// pattern and bullet names from the shared name list.
struct EnemyNameList {
    std::map<std::string, int> patterns; // 0 … 127
    std::map<std::string, int> bullets;  // size classes 0 … 63
};

// Where a source is wrong: "file:line: message".
struct EnemyScriptError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

// Reads the name list ("pattern <name> <number>", "bullet <name> <number>", # comments).
// Returns 0, or 1 with *error set.
int enemyNamesParse(const std::string& file, const std::string& text, EnemyNameList* names, EnemyScriptError* error);

// Compiles one script source. The stage's map size in tiles bounds the spawn columns and rows
// (0 for no bound). Returns 0 with the game's text in *out, or 1 with *error set.
int enemyScriptCompile(const std::string& file, const std::string& text, const EnemyNameList& names, int mapWidth,
                       int mapHeight, std::string* out, EnemyScriptError* error);
