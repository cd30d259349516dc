// Writes the desktop icon, one PNG per size, and the Windows program's icon
// file, with all its sizes, into the folder given, by default the current one.
#include <string>

#include "file_output.h"
#include "ico_writer.h"
#include "icon.h"
#include "png_writer.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    for (const int32_t side : ICON_SIDES) {
        const std::string name = std::to_string(side) + "x" + std::to_string(side) + ".png";
        if (!writeMadeFile("make-icons", folder + name,
                           encodePng(side, side, paintIcon(side).data()))) {
            return 1;
        }
    }
    std::vector<IconPicture> windowsIcon;
    for (const int32_t side : WINDOWS_ICON_SIDES) {
        windowsIcon.push_back({side, paintIcon(side)});
    }
    return writeMadeFile("make-icons", folder + "vida-do-lumo.ico", encodeIco(windowsIcon)) ? 0 : 1;
}
