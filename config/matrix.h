// Vectors and 4×4 matrices for the tool's 3D decoration, in the row-vector convention: a point p
// becomes p × M, so M = A × B applies A first.
#pragma once

namespace oru::graphics {

struct Vector3 {
    float x, y, z;
};

Vector3 operator-(const Vector3& a, const Vector3& b);
Vector3 cross(const Vector3& a, const Vector3& b);
float dot(const Vector3& a, const Vector3& b);
// The zero vector stays zero.
Vector3 normalise(const Vector3& v);

struct Matrix {
    float m[4][4]; // m[row][column]: m11 is m[0][0], m43 is m[3][2]

    static Matrix identity();
    static Matrix scaling(float x, float y, float z);
    static Matrix translation(float x, float y, float z);
    // Rotations by an angle in radians, clockwise when looking along the axis towards the origin
    // (the left-handed convention).
    static Matrix rotationX(float angle);
    static Matrix rotationY(float angle);
    static Matrix rotationZ(float angle);
    // Left-handed look-at: z axis = normalise(target − eye), x axis = normalise(up × z), y axis = z × x.
    static Matrix lookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
    // Left-handed perspective with a view height of 1 at the near plane.
    static Matrix perspective(float aspect, float nearPlane, float farPlane);
    // Maps x −1 … 1 to 0 … width and y 1 … −1 to 0 … height (z unchanged).
    static Matrix viewport(float width, float height);
};

Matrix operator*(const Matrix& a, const Matrix& b);

// p × M as a point (w = 1): the four homogeneous coordinates.
struct Vector4 {
    float x, y, z, w;
};
Vector4 transform(const Vector3& p, const Matrix& m);

} // namespace oru::graphics
