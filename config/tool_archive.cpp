// Pictures from the tool's archive.
#include "config/tool_archive.h"

#include "config/application.h"

namespace oru {

// Finds a picture by name in the one shared archive and turns the bytes that lookup leaves there
// into a texture; a failure at either step throws the same message.
Archive toolArchive;

std::string imageLoadFailure(const char* name) {
    return std::string("画像の読込に失敗しました\n") + name;
}

graphics::IImage* loadArchiveImage(graphics::IRender* render, const char* name) {
    if (archiveLoad(&toolArchive, name) != 0) throw system::Exception(imageLoadFailure(name));
    graphics::IImage* image = render->loadTextureMemory(toolArchive.lastSize, toolArchive.lastData);
    if (image == nullptr) throw system::Exception(imageLoadFailure(name));
    return image;
}

} // namespace oru
