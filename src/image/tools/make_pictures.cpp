// Writes the game's three picture files into the folder given, by default
// the current one.
#include <string>

#include "bmp_writer.h"
#include "file_output.h"
#include "pictures.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    const struct {
        Picture picture;
        const char* fileName;
    } files[] = {{Picture::Empty, "E.bmp"}, {Picture::Cross, "X.bmp"}, {Picture::Ring, "O.bmp"}};
    for (const auto& file : files) {
        if (!writeMadeFile(
                "make-pictures", folder + file.fileName,
                encodeBmp(PICTURE_SIDE, PICTURE_SIDE, paintPicture(file.picture).data()))) {
            return 1;
        }
    }
    return 0;
}
