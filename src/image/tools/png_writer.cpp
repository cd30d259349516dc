#include "png_writer.h"

#include <png.h>

#include <stdexcept>
#include <string>

std::vector<unsigned char> encodePng(int32_t width, int32_t height, const unsigned char* rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // 8 bits a channel, not premultiplied, as painted; libpng marks the file
    // as sRGB, which the colours are.
    image.format = PNG_FORMAT_RGBA;
    // Room for the worst case, the pixels not compressing at all, so the file
    // is written in one go.
    std::vector<unsigned char> png(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = png.size();
    if (png_image_write_to_memory(&image, png.data(), &size, 0, rgba, 0, nullptr) == 0) {
        throw std::runtime_error(std::string("libpng: ") + image.message);
    }
    png.resize(size);
    return png;
}
