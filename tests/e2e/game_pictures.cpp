/*
 * Holds picture files by name, lets a test add, replace or drop them with chained calls, writes
 * them into the game's folder and decodes one back into the picture the game should show. Only
 * 24-bit BMP content decodes; anything else yields no picture.
 */
#include "game_pictures.h"

#include <fstream>
#include <iterator>

namespace e2e {

GamePictures GamePictures::fromAssets() {
    GamePictures pictures;
    // A missing asset is skipped, so the set may hold fewer than three files.
    for (const char* name : {"E.bmp", "X.bmp", "O.bmp"}) {
        std::ifstream in(std::filesystem::path(VIDA_ASSET_DIR) / name, std::ios::binary);
        if (in) {
            pictures.with(name, Bytes(std::istreambuf_iterator<char>(in), {}));
        }
    }
    return pictures;
}

GamePictures& GamePictures::without(const std::string& name) {
    files_.erase(name);
    return *this;
}

GamePictures& GamePictures::with(const std::string& name, Bytes content) {
    // Replaces any content already stored under the same name.
    files_[name] = std::move(content);
    return *this;
}

void GamePictures::writeTo(const std::filesystem::path& folder) const {
    for (const auto& [name, content] : files_) {
        // Overwrites a file of that name in the folder; empty content still makes an empty file.
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(content.data()),
                  static_cast<std::streamsize>(content.size()));
    }
}

std::optional<Image> GamePictures::picture(const std::string& name) const {
    const auto found = files_.find(name);
    if (found == files_.end()) {
        return std::nullopt;
    }
    // Also nothing when the stored bytes are not an uncompressed 24-bit BMP.
    return decodeBmp24(found->second);
}

}  // namespace e2e
