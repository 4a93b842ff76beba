#pragma once
// Writes a 4-bit picture as a palette PNG so that a person can look at what a test drew.
#include "core/raster/picture.h"

#include <array>
#include <cstdint>
#include <string>

namespace curvio::test {

// Red, green and blue of each palette index.
using RgbPalette = std::array<std::array<std::uint8_t, 3>, 16>;

// The default colour slots with the window colour white and the window text colour black.
RgbPalette DefaultCanvasPalette();

// Returns false when the file cannot be written.
bool WritePng(const Picture& picture, const RgbPalette& palette, const std::string& path);

} // namespace curvio::test
