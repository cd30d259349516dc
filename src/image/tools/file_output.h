#pragma once

#include <string>
#include <vector>

// Writes a made file whole and names it on standard output; on failure says
// so on standard error, beginning with the tool's name, and returns false.
bool writeMadeFile(const std::string& tool, const std::string& path,
                   const std::vector<unsigned char>& bytes);
