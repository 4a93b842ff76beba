#pragma once
// Golden pictures: small renderings checked in as text, one hex digit (the palette slot) per
// pixel, top row first, under tests/core/data/raster/. Every comparison also leaves a PNG of
// the picture under the build tree (tests/core/output/raster/) for a person to look at, and on
// a mismatch the actual picture as text beside it.
//
// To accept a deliberate rendering change, run the tests with CURVIO_UPDATE_GOLDEN=1: the
// fixtures are rewritten from what the code draws now, and the diff shows what changed.
#include "core/raster/picture.h"

#include <gtest/gtest.h>

#include <string>

namespace curvio::test {

::testing::AssertionResult MatchesGolden(const Picture& picture, const std::string& name);

} // namespace curvio::test
