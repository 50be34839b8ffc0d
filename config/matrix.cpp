// Vector and matrix arithmetic.
#include "config/matrix.h"

#include <cmath>

namespace oru::graphics {

// Builds the matrices that carry a model point to the screen, and applies them. Each factory
// starts from an identity or zero matrix and fills only the cells it needs, with offsets in row 3.
// operator* joins the results into one matrix, transform sends a point through it, and the divide
// by w is left to the caller.
Vector3 operator-(const Vector3& a, const Vector3& b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3 cross(const Vector3& a, const Vector3& b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 normalise(const Vector3& v) {
    float length = std::sqrt(dot(v, v));
    if (length == 0) return v;
    return Vector3{v.x / length, v.y / length, v.z / length};
}

Matrix Matrix::identity() {
    Matrix r{};
    for (int i = 0; i < 4; i++)
        r.m[i][i] = 1;
    return r;
}

Matrix Matrix::scaling(float x, float y, float z) {
    Matrix r = identity();
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    return r;
}

Matrix Matrix::translation(float x, float y, float z) {
    Matrix r = identity();
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

Matrix Matrix::rotationX(float angle) {
    Matrix r = identity();
    float c = std::cos(angle), s = std::sin(angle);
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}

Matrix Matrix::rotationY(float angle) {
    Matrix r = identity();
    float c = std::cos(angle), s = std::sin(angle);
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}

Matrix Matrix::rotationZ(float angle) {
    Matrix r = identity();
    float c = std::cos(angle), s = std::sin(angle);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

// The axes fill the columns, so a point's products with them become its view coordinates, and row
// 3 moves the eye to the origin. An up vector parallel to the view direction makes the cross
// product zero, which leaves x and y zero and flattens the view.
Matrix Matrix::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    Vector3 z = normalise(target - eye);
    Vector3 x = normalise(cross(up, z));
    Vector3 y = cross(z, x);
    Matrix r = identity();
    r.m[0][0] = x.x;
    r.m[1][0] = x.y;
    r.m[2][0] = x.z;
    r.m[0][1] = y.x;
    r.m[1][1] = y.y;
    r.m[2][1] = y.z;
    r.m[0][2] = z.x;
    r.m[1][2] = z.y;
    r.m[2][2] = z.z;
    r.m[3][0] = -dot(x, eye);
    r.m[3][1] = -dot(y, eye);
    r.m[3][2] = -dot(z, eye);
    return r;
}

Matrix Matrix::perspective(float aspect, float nearPlane, float farPlane) {
    Matrix r{};
    r.m[0][0] = 2 * nearPlane / aspect;
    r.m[1][1] = 2 * nearPlane;
    r.m[2][2] = farPlane / (farPlane - nearPlane);
    // Copies the view depth into w, so the later divide shrinks what is far away.
    r.m[2][3] = 1;
    // Depth after the divide runs from 0 to 1. With planes 1 and 101, z 1 gives 1.01 - 1.01 = 0,
    // and z 101 gives (102.01 - 1.01) / 101 = 1. The planes must differ.
    r.m[3][2] = -nearPlane * farPlane / (farPlane - nearPlane);
    return r;
}

Matrix Matrix::viewport(float width, float height) {
    Matrix r = identity();
    r.m[0][0] = width / 2;
    r.m[1][1] = -height / 2;
    // Being in row 3, the offsets are multiplied by w when this matrix follows a projection, so
    // they come out right after the divide.
    r.m[3][0] = width / 2;
    r.m[3][1] = height / 2;
    return r;
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            float sum = 0;
            for (int k = 0; k < 4; k++)
                sum += a.m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

Vector4 transform(const Vector3& p, const Matrix& m) {
    Vector4 r;
    r.x = p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0];
    r.y = p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1];
    r.z = p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2];
    r.w = p.x * m.m[0][3] + p.y * m.m[1][3] + p.z * m.m[2][3] + m.m[3][3];
    return r;
}

} // namespace oru::graphics
