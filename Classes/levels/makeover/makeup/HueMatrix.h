// The matrix that turns colours about the grey axis. A colour is a row vector, multiplied on the left.
#pragma once

#include <array>

namespace mira {

/// Row by row.
using ColourMatrix = std::array<std::array<float, 3>, 3>;

// Turns about one axis, by the angle of this sine and cosine.
ColourMatrix xRotateMat(float sine, float cosine);
ColourMatrix yRotateMat(float sine, float cosine);
ColourMatrix zRotateMat(float sine, float cosine);

/// b x a: the matrix that does `b` and then `a`.
ColourMatrix matrixMult(const ColourMatrix& a, const ColourMatrix& b);
ColourMatrix premultiplyAlpha(ColourMatrix matrix, float alpha);
/// In radians. A third of a turn takes red to green.
ColourMatrix hueMatrix(float angle);

}  // namespace mira
