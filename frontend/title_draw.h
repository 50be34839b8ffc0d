// Drawing the title: the background, the shared effects, the cursor bar and icon, the tiles and
// the menu entries, cut from the title sheet "2/titletool.gif".
//
// Title sheet, 512×512 (x, y, width, height; the lit form is drawn for the entry under the cursor):
//   main-menu entry i (0 … 7)        normal (0, 32i, 160, 32)          lit (160, 32i, 160, 32)
//   stage label                      normal (0, 256, 160, 32)          lit (160, 256, 160, 32)
//   stage digit s (1 … 8)            normal (32s, 288, 32, 32)         lit (32s, 320, 32, 32)
//   difficulty header                normal (0, 352, 128, 32)          lit (128, 352, 128, 32)
//   difficulty name d (0 … 3)        normal (0, 384 + 32d, 128, 32)    lit (128, 384 + 32d, 128, 32)
//   answer c (0 yes, 1 no)           normal (256, 448 + 32c, 128, 32)  lit (384, 448 + 32c, 128, 32)
//   question: tutorial (256, 352, 256, 32), extra stage (256, 384, 256, 32), second line (256, 416, 256, 32)
//   cursor icon frame f (0 … 3)      (480, 32f, 32, 32)
//   tile t (0 … 41)                  (320 + 32·(t mod 5), 32·(t div 5), 32, 32)
#pragma once
#include <cstdint>

constexpr int titleToolWidth = 512;
constexpr int titleToolHeight = 512;

// Draws the whole title into the locked back buffer (pixels, pitch).
void titleDraw(uint16_t* pixels, int32_t pitch);
