/*
 * Keeps the picture files a test gives the game. Each file holds its bytes and, where stb_image
 * can read them, the decoded picture to compare with screenshots. Files come from the project's
 * assets, from Rasters encoded as BMP, or as content the game should refuse. writeTo puts every
 * file into a folder, replacing any file of the same name. decodePicture flips stb_image's
 * top-first rows so that row 0 is the bottom, and rgbRows hands encodeBmp rows in that same order.
 */
#include "game_pictures.h"

#include <stb/stb_image.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "bmp_writer.h"

namespace e2e {

// stb_image reads the plain 24-bit files the game takes independently of the
// game's own reader. It hands rows top first; a picture's row 0 is its bottom
// row, as the game lays it on a quad.
std::optional<Raster> decodePicture(const Bytes& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The deleter is stbi_image_free, so the pixels are released on each return path.
    const std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height,
                              &channels, 3),
        stbi_image_free);
    // Null means stb_image could not read the file, which leaves the file without a picture.
    if (!pixels) {
        return std::nullopt;
    }
    Raster picture(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            // Asking stb_image for 3 channels makes each pixel three bytes, whatever the file
            // holds. Rows count from the bottom, so in a 4-row picture, row 0 reads stb_image's
            // row 3.
            const unsigned char* p = pixels.get() + (std::size_t(height - 1 - row) * width + x) * 3;
            picture.set(x, row, {p[0], p[1], p[2]});
        }
    }
    return picture;
}

namespace {

// Red, green, blue, bottom row first: the layout encodeBmp takes.
std::vector<unsigned char> rgbRows(const Raster& picture) {
    std::vector<unsigned char> rgb;
    for (int row = 0; row < picture.height(); ++row) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb p = picture.at(x, row);
            rgb.insert(rgb.end(), {static_cast<unsigned char>(p.r), static_cast<unsigned char>(p.g),
                                   static_cast<unsigned char>(p.b)});
        }
    }
    return rgb;
}

}  // namespace

GamePictures GamePictures::fromAssets() {
    GamePictures pictures;
    // A missing asset is skipped, so its name stays out of files_.
    for (const char* name : {"E.bmp", "X.bmp", "O.bmp"}) {
        std::ifstream in(std::filesystem::path(VIDA_ASSET_DIR) / name, std::ios::binary);
        if (in) {
            // Each asset is decoded too; one stb_image cannot read is stored with no picture.
            pictures.withReadable(name, Bytes(std::istreambuf_iterator<char>(in), {}));
        }
    }
    return pictures;
}

GamePictures& GamePictures::without(const std::string& name) {
    files_.erase(name);
    return *this;
}

GamePictures& GamePictures::with(const std::string& name, const Raster& picture) {
    return withReadable(name,
                        encodeBmp(picture.width(), picture.height(), rgbRows(picture).data()));
}

GamePictures& GamePictures::withReadable(const std::string& name, Bytes content) {
    std::optional<Raster> picture = decodePicture(content);
    // Replaces any earlier file of the same name.
    files_[name] = {std::move(content), std::move(picture)};
    return *this;
}

GamePictures& GamePictures::withRefused(const std::string& name, Bytes content) {
    // No picture is stored even if stb_image could read the content, so picture reports nothing
    // for this name.
    files_[name] = {std::move(content), std::nullopt};
    return *this;
}

void GamePictures::writeTo(const std::filesystem::path& folder) const {
    for (const auto& [name, file] : files_) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.content.data()),
                  static_cast<std::streamsize>(file.content.size()));
    }
}

const std::optional<Raster>& GamePictures::picture(const std::string& name) const {
    // A static empty optional lets an unknown name return a reference too.
    static const std::optional<Raster> none;
    const auto found = files_.find(name);
    return found == files_.end() ? none : found->second.picture;
}

}  // namespace e2e
