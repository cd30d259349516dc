// Writes the desktop icon, one PNG per size, and the Windows program's icon
// file, with all its sizes, into the folder given, by default the current one.
#include <iostream>
#include <stdexcept>
#include <string>

#include "file_output.h"
#include "ico_writer.h"
#include "icon.h"
#include "png_writer.h"

namespace {

bool writeIconPng(const std::string& folder, int32_t side) {
    const std::string name = std::to_string(side) + "x" + std::to_string(side) + ".png";
    try {
        return writeMadeFile("make-icons", folder + name,
                             encodePng(side, side, paintIcon(side).data()));
    } catch (const std::runtime_error& error) {
        std::cerr << "make-icons: can't make " << name << ": " << error.what() << "\n";
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    for (const int32_t side : ICON_SIDES) {
        if (!writeIconPng(folder, side)) {
            return 1;
        }
    }
    std::vector<IconPicture> windowsIcon;
    for (const int32_t side : WINDOWS_ICON_SIDES) {
        windowsIcon.push_back({side, paintIcon(side)});
    }
    return writeMadeFile("make-icons", folder + "vida-do-lumo.ico", encodeIco(windowsIcon)) ? 0 : 1;
}
