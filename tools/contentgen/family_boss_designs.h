// The ten boss designs: each gives the pose of a body cell and draws it facing right.
#pragma once
#include "tools/contentgen/family_boss_kit.h"

struct BossDesign {
    int number;     // module number
    int cells;      // right-facing cells drawn
    int leftOffset; // where the mirrored cells start; 0 = none
    int sheetHeight;
    BossPose (*pose)(int cell);
    void (*draw)(cairo_t* cr, const BossPose& p);
};

const BossDesign& bossDesign(int index); // 0 … 9
constexpr int BossDesignCount = 10;

// Shapes several designs share.
// A robe from the shoulders (top, half-width wTop) to the hem (bottom, half-width wHem), the hem
// swaying by sway pixels.
void robe(cairo_t* cr, double cx, double top, double bottom, double wTop, double wHem, double sway, Rgb light,
          Rgb main, Rgb deep);
// An arm from the shoulder at angle a with a round hand; returns the hand position.
void arm(cairo_t* cr, double sx, double sy, double a, double len, double width, Rgb sleeve, Rgb hand,
         double* hx, double* hy);

void draw049(cairo_t* cr, const BossPose& p);
BossPose pose049(int cell);
void draw052(cairo_t* cr, const BossPose& p);
BossPose pose052(int cell);
void draw003(cairo_t* cr, const BossPose& p);
BossPose pose003(int cell);
void draw051(cairo_t* cr, const BossPose& p);
BossPose pose051(int cell);
void draw053(cairo_t* cr, const BossPose& p);
BossPose pose053(int cell);
void draw016(cairo_t* cr, const BossPose& p);
BossPose pose016(int cell);
void draw017(cairo_t* cr, const BossPose& p);
BossPose pose017(int cell);
void draw047(cairo_t* cr, const BossPose& p);
BossPose pose047(int cell);
void draw048(cairo_t* cr, const BossPose& p);
BossPose pose048(int cell);
void draw050(cairo_t* cr, const BossPose& p);
BossPose pose050(int cell);
