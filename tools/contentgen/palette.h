// The game's look in numbers: the palette and the lettering of content/STYLE.md, shared by every
// picture family so that all pictures agree.
#pragma once
#include "tools/contentgen/canvas.h"

// Outlines and the darkest shadows: a deep violet ink, never pure black (it converts to a
// non-zero 5-6-5 value, so it stays opaque in keyed copies).
constexpr Rgb inkColour = hexRgb(0x160F28);
// Night sky, from the zenith down to the horizon glow.
constexpr Rgb nightDeep = hexRgb(0x0E0C24);
constexpr Rgb nightBlue = hexRgb(0x1D2358);
constexpr Rgb duskViolet = hexRgb(0x4A2F82);
constexpr Rgb duskRose = hexRgb(0xD2517A);
constexpr Rgb emberOrange = hexRgb(0xFF8A3D);
// Lettering and light.
constexpr Rgb goldLight = hexRgb(0xFFE08A);
constexpr Rgb gold = hexRgb(0xF5B53D);
constexpr Rgb goldDeep = hexRgb(0xB8661E);
constexpr Rgb creamWhite = hexRgb(0xFFF6E0);
// Magic, the reflect field and rim light.
constexpr Rgb tealLight = hexRgb(0x8BF7E8);
constexpr Rgb teal = hexRgb(0x2FC8B8);
constexpr Rgb tealDeep = hexRgb(0x146B74);
// Ice, steel and stone.
constexpr Rgb iceBlue = hexRgb(0xBFE9FF);
constexpr Rgb steelBlue = hexRgb(0x5B6F9E);
constexpr Rgb slate = hexRgb(0x2E3256);
// Danger and warmth.
constexpr Rgb roseRed = hexRgb(0xF0445E);
constexpr Rgb leafGreen = hexRgb(0x5DCB6A);
constexpr Rgb leafDeep = hexRgb(0x23724A);

// Fonts (Debian's fonts-dejavu-core and fonts-ipafont-gothic).
constexpr const char* fontSans = "DejaVuSans.ttf";
constexpr const char* fontSansBold = "DejaVuSans-Bold.ttf";
constexpr const char* fontSerifBold = "DejaVuSerif-Bold.ttf";
constexpr const char* fontMonoBold = "DejaVuSansMono-Bold.ttf";
constexpr const char* fontJapanese = "ipag.ttf";
