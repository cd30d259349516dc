#pragma once

#include <filesystem>
#include <string>

#include "raster.h"

namespace e2e {

// Keeps a screenshot that a failed matcher judged, in the build tree, under a
// name made of the running test's name and the start of what was expected;
// returns where it went.
std::filesystem::path keepEvidence(const Raster& shot, const std::string& what);

}  // namespace e2e
