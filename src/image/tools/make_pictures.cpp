// Writes the game's three picture files into the folder given, by default
// the current one.
#include <fstream>
#include <iostream>
#include <string>

#include "bmp_writer.h"
#include "pictures.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    const struct {
        Picture picture;
        const char* fileName;
    } files[] = {{Picture::Empty, "E.bmp"}, {Picture::Cross, "X.bmp"}, {Picture::Ring, "O.bmp"}};
    for (const auto& file : files) {
        const auto bmp = encodeBmp(PICTURE_SIDE, PICTURE_SIDE, paintPicture(file.picture).data());
        const std::string path = folder + file.fileName;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
        if (!out) {
            std::cerr << "make-pictures: can't write " << path << "\n";
            return 1;
        }
        std::cout << path << "\n";
    }
    return 0;
}
