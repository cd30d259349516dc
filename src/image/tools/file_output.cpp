/*
 * Writes the bytes to a path, reporting the result on standard output or error.
 */
#include "file_output.h"

#include <fstream>
#include <iostream>

bool writeMadeFile(const std::string& tool, const std::string& path,
                   const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Catches a failed open as well as a failed write.
    if (!out) {
        std::cerr << tool << ": can't write " << path << "\n";
        return false;
    }
    std::cout << path << "\n";
    return true;
}
