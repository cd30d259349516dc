#pragma once

#include <filesystem>
#include <string>

#include "image.h"

namespace e2e {

// Keeps a screenshot that a failed check judged, in the build tree, under a name
// made of the running test's name and the check's; returns where it went.
std::filesystem::path keepEvidence(const Image& shot, const std::string& checkName);

}  // namespace e2e
