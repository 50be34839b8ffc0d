// The tool's images: textures the renderer draws from, and render textures it can draw into.
#pragma once
#include <string>

#include "config/software_device.h"

namespace oru::graphics {

class IImage {
  public:
    virtual ~IImage() = default;
    virtual int width() = 0;
    virtual int height() = 0;
    virtual int typeId() = 0; // tells render targets from plain textures
    virtual std::string name() = 0;
};

// A texture: its pixels and the name it was loaded under (a path, or empty from memory).
class D3D9Texture : public IImage {
  public:
    enum { type = 1590 };
    D3D9Texture(int w, int h, std::string textureName) : label(std::move(textureName)) {
        surface.resize(w, h);
    }
    int width() override { return surface.width; }
    int height() override { return surface.height; }
    int typeId() override { return type; }
    std::string name() override { return label; }
    ColourBuffer& pixels() { return surface; }

  private:
    ColourBuffer surface;
    std::string label;
};

// A texture that can be the render target, with a depth buffer of its size.
class D3D9RenderTexture : public D3D9Texture {
  public:
    enum { type = 1560 };
    D3D9RenderTexture(int w, int h) : D3D9Texture(w, h, std::string()) { depthSurface.resize(w, h); }
    int typeId() override { return type; }
    DepthBuffer& depth() { return depthSurface; }

  private:
    DepthBuffer depthSurface;
};

} // namespace oru::graphics
