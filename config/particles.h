// The settings screen's decoration: translucent textured quads that fade in, drift down the
// screen in 3D, turn, and fade out.
#pragma once
#include <cstdint>
#include <list>

#include "config/matrix.h"
#include "config/render.h"

namespace oru::config {

// The shared quad: four vertices in the XZ plane, two triangles.
struct QuadVertex {
    graphics::Vector3 position, transformedPosition;
    graphics::Vector3 normal, transformedNormal;
    uint32_t colour; // 0xAARRGGBB
    float u, v;
    uint8_t unused[8];
};

struct QuadMesh {
    QuadVertex vertices[4];
    uint16_t indices[6];
};

// (−1, 0, −1) … (1, 0, 1) with the texture upright, colour 0x00FFFFFF; normals averaged over the
// triangles that share each vertex.
QuadMesh makeQuadMesh();

struct Particle {
    graphics::Vector3 position, velocity;
    graphics::Vector3 rotation, rotationSpeed; // radians about X, Y and Z
    graphics::Vector3 scale;
    graphics::Matrix world;
    float alpha;
    int phase;   // 0 fading in, 1 shown, 2 fading out
    int counter; // frames shown
};

// A new particle from six draws of the C library generator (rand), in a fixed order.
Particle spawnParticle();
// One frame: the fade, the motion, the world matrix. False when the particle has faded out.
bool updateParticle(Particle& particle);
// Transforms the mesh by world × product (product = view × projection × viewport), divides by w
// and draws the two triangles with the particle's alpha in every vertex colour.
void drawParticle(graphics::IRender* render, const QuadMesh& mesh, const Particle& particle,
                  const graphics::Matrix& product);

} // namespace oru::config
