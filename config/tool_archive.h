// The tool's archive data/4.bzo and taking pictures out of it.
#pragma once
#include "config/render.h"
#include "resources/archive.h"

namespace oru {

// Opened once by the application at start-up and never closed.
extern Archive toolArchive;

// The text of the failure to load a picture: "画像の読込に失敗しました\n" and the entry's name.
std::string imageLoadFailure(const char* name);
// Makes a texture of the named entry (for example "4/tool.png"). Throws the image-load failure
// when the entry is missing or is not a picture.
graphics::IImage* loadArchiveImage(graphics::IRender* render, const char* name);

} // namespace oru
