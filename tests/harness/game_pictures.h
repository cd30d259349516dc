#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "raster.h"

namespace e2e {

using Bytes = std::vector<unsigned char>;

// The picture files a game starts with, by file name. The tests know their
// content, so they can tell what the game should show of them.
class GamePictures {
public:
    // Whichever of E.bmp, X.bmp and O.bmp the project's assets hold.
    static GamePictures fromAssets();

    GamePictures& without(const std::string& name);
    // The picture as an uncompressed 24-bit BMP, written by the game's tools.
    GamePictures& with(const std::string& name, const Raster& picture);
    // A file the game has to refuse.
    GamePictures& withRefused(const std::string& name, Bytes content);

    void writeTo(const std::filesystem::path& folder) const;
    // The picture the game should show for the file, if it can read it.
    const std::optional<Raster>& picture(const std::string& name) const;

private:
    struct File {
        Bytes content;
        std::optional<Raster> picture;
    };

    GamePictures& withReadable(const std::string& name, Bytes content);

    std::map<std::string, File> files_;
};

// A picture file as stb_image reads it (a BMP, a PNG), bottom row first as
// the game shows pictures; nothing if it cannot.
std::optional<Raster> decodePicture(const Bytes& file);

}  // namespace e2e
