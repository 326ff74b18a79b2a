/*
 * Builds the hue rotation from plain turns about the three axes, chained by matrixMult().
 * Everything assumes row vectors, so in a product the left matrix acts first.
 */
#include "levels/makeover/makeup/HueMatrix.h"

#include <cmath>
#include <numbers>

namespace mira {

ColourMatrix xRotateMat(float sine, float cosine) {
    return {{{1, 0, 0}, {0, cosine, sine}, {0, -sine, cosine}}};
}
ColourMatrix yRotateMat(float sine, float cosine) {
    return {{{cosine, 0, -sine}, {0, 1, 0}, {sine, 0, cosine}}};
}
ColourMatrix zRotateMat(float sine, float cosine) {
    return {{{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}}};
}

// The sums are added up in place, so the product has to start at zero.
ColourMatrix matrixMult(const ColourMatrix& a, const ColourMatrix& b) {
    ColourMatrix product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (int k = 0; k < 3; ++k) product[row][column] += b[row][k] * a[k][column];
        }
    }
    return product;
}

ColourMatrix premultiplyAlpha(ColourMatrix matrix, float alpha) {
    for (auto& row : matrix) {
        for (float& entry : row) entry *= alpha;
    }
    return matrix;
}

// Two turns lay the grey axis on the blue one, the third is the hue's, and two more bring the axis back.
ColourMatrix hueMatrix(float angle) {
    constexpr float kRootTwo = std::numbers::sqrt2_v<float>;
    constexpr float kRootThree = std::numbers::sqrt3_v<float>;
    constexpr float kXSine = 1 / kRootTwo, kXCosine = kXSine;
    constexpr float kYSine = -1 / kRootThree, kYCosine = kRootTwo / kRootThree;

    // These two turns take grey (1, 1, 1) to (1, 0, root 2) and then to (0, 0, root 3), where the
    // hue's turn about blue leaves it alone.
    ColourMatrix matrix = xRotateMat(kXSine, kXCosine);
    for (const ColourMatrix& turn :
         {yRotateMat(kYSine, kYCosine), zRotateMat(std::sin(angle), std::cos(angle)),
          yRotateMat(-kYSine, kYCosine), xRotateMat(-kXSine, kXCosine)}) {
        // Gives matrix x turn, so each turn acts after those before it.
        matrix = matrixMult(turn, matrix);
    }
    return matrix;
}

}  // namespace mira
