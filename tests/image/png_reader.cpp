#include "png_reader.h"

#include <png.h>

ReadPng readPng(const std::vector<unsigned char>& file) {
    ReadPng png;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // libpng lets go of the image itself when it fails, and when it is done.
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
        png.problem = image.message;
        return png;
    }
    // Whatever the file's own layout, 8-bit sRGB, not premultiplied: what the
    // painters give.
    image.format = PNG_FORMAT_RGBA;
    png.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, png.rgba.data(), 0, nullptr) == 0) {
        png.problem = image.message;
        png.rgba.clear();
        return png;
    }
    png.width = static_cast<int32_t>(image.width);
    png.height = static_cast<int32_t>(image.height);
    return png;
}
