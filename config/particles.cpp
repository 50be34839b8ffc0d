// Spawning, moving and drawing the decoration quads.
#include "config/particles.h"

#include <cstdlib>

namespace oru::config {

using graphics::Matrix;
using graphics::Vector3;

namespace {

// One draw of the C library generator as 0 … 1 (the generator's values 0 … 32767).
float unitRandom() {
    // The remainder keeps the range the same where the library's generator returns larger values.
    // Both 0 and 1 can come out.
    return (float)(std::rand() % 32768) / 32767.0f;
}

// Fading between 0 and 0.5 takes about 20 frames each way; the 300 shown frames last 5 seconds at
// the tool's 60 frames a second.
const float fadeStep = 0.025f; // alpha a frame
const float shownAlpha = 0.5f;
const int shownFrames = 300;

} // namespace

QuadMesh makeQuadMesh() {
    QuadMesh mesh{};
    const Vector3 positions[4] = {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int i = 0; i < 4; i++) {
        mesh.vertices[i].position = positions[i];
        mesh.vertices[i].transformedPosition = positions[i];
        mesh.vertices[i].colour = 0x00FFFFFF;
        mesh.vertices[i].u = uv[i][0];
        mesh.vertices[i].v = uv[i][1];
    }
    const uint16_t indices[6] = {0, 2, 3, 0, 3, 1};
    // Vertices 0 and 3 belong to both triangles, the others to one, so the sums are divided by the
    // number of uses. Both triangles have the normal (0, 1, 0).
    Vector3 sum[4] = {};
    int uses[4] = {};
    for (int t = 0; t < 2; t++) {
        const uint16_t* k = indices + t * 3;
        Vector3 a = positions[k[0]], b = positions[k[1]], c = positions[k[2]];
        Vector3 normal = graphics::normalise(graphics::cross(b - a, c - a));
        for (int j = 0; j < 3; j++) {
            mesh.indices[t * 3 + j] = k[j];
            sum[k[j]] = Vector3{sum[k[j]].x + normal.x, sum[k[j]].y + normal.y, sum[k[j]].z + normal.z};
            uses[k[j]]++;
        }
    }
    for (int i = 0; i < 4; i++) {
        float n = uses[i] != 0 ? (float)uses[i] : 1.0f;
        mesh.vertices[i].normal = Vector3{sum[i].x / n, sum[i].y / n, sum[i].z / n};
        mesh.vertices[i].transformedNormal = mesh.vertices[i].normal;
    }
    return mesh;
}

// The draws go scale, y, x, then velocity z, y, x. Reordering them changes the particles that a
// given seed produces.
Particle spawnParticle() {
    Particle p{};
    float s = (unitRandom() - 0.5f) + 0.5f;
    p.scale = Vector3{s, s, s};
    p.position.y = unitRandom() * 30 - 15;
    p.position.x = unitRandom() * 30 - 15;
    p.position.z = 0;
    p.velocity.z = unitRandom() * 0.02f - 0.01f;
    // Ranges from -0.08 to -0.02, so y falls every frame whatever the draw.
    p.velocity.y = (unitRandom() * 0.06f - 0.03f) - 0.05f;
    p.velocity.x = unitRandom() * 0.1f - 0.05f;
    // Starting angles are taken from the position and turning speeds from the velocity, which
    // varies them without further draws.
    p.rotation = Vector3{p.position.x, p.position.y, 0};
    p.rotationSpeed = p.velocity;
    p.world = Matrix::identity();
    p.alpha = 0;
    p.phase = 0;
    p.counter = 0;
    return p;
}

// A phase change takes effect on the next call, and the motion runs in all three phases. The call
// that returns false leaves before moving the particle, so its world matrix stays that of the
// frame before.
bool updateParticle(Particle& p) {
    switch (p.phase) {
    case 0:
        p.alpha += fadeStep;
        if (p.alpha >= shownAlpha) p.phase = 1;
        break;
    case 1:
        if (++p.counter >= shownFrames) p.phase = 2;
        break;
    default:
        p.alpha -= fadeStep;
        if (p.alpha <= 0) return false;
        break;
    }
    p.position =
        Vector3{p.position.x + p.velocity.x, p.position.y + p.velocity.y, p.position.z + p.velocity.z};
    p.rotation = Vector3{p.rotation.x + p.rotationSpeed.x, p.rotation.y + p.rotationSpeed.y,
                         p.rotation.z + p.rotationSpeed.z};
    // Scaling and turning come before the translation, so the quad spins about its own centre;
    // with the translation first it would swing around the world's origin.
    p.world = Matrix::scaling(p.scale.x, p.scale.y, p.scale.z) * Matrix::rotationX(p.rotation.x) *
              Matrix::rotationY(p.rotation.y) * Matrix::rotationZ(p.rotation.z) *
              Matrix::translation(p.position.x, p.position.y, p.position.z);
    return true;
}

void drawParticle(graphics::IRender* render, const QuadMesh& mesh, const Particle& p, const Matrix& product) {
    Matrix full = p.world * product;
    // Full visibility, 0.5, gives 127. The clamp keeps a value outside 0 to 255 from spilling over
    // when it is shifted into the top byte.
    int alphaByte = (int)(p.alpha * 255);
    alphaByte = alphaByte < 0 ? 0 : (alphaByte > 255 ? 255 : alphaByte);
    uint32_t colour = (uint32_t)alphaByte << 24 | 0x00FFFFFF;
    graphics::VertexColourTexture screen[4];
    for (int i = 0; i < 4; i++) {
        graphics::Vector4 h = graphics::transform(mesh.vertices[i].position, full);
        float rhw = h.w != 0 ? 1 / h.w : 0; // a vertex at w 0 is not drawn
        screen[i] = graphics::VertexColourTexture{h.x * rhw, h.y * rhw,          h.z * rhw,         rhw,
                                                  colour,    mesh.vertices[i].u, mesh.vertices[i].v};
    }
    // Texture and blend mode are not set here; the quad is drawn with whatever the renderer
    // currently has.
    render->drawTriangles(screen, mesh.indices, 4, 2);
}

} // namespace oru::config
