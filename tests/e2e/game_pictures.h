#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "bmp_file.h"
#include "image.h"

namespace e2e {

// The picture files a game starts with, by file name. The tests know their
// content, so they can tell what the game should show of them.
class GamePictures {
public:
    // Whichever of E.bmp, X.bmp and O.bmp the project's assets hold.
    static GamePictures fromAssets();

    GamePictures& without(const std::string& name);
    GamePictures& with(const std::string& name, Bytes content);

    void writeTo(const std::filesystem::path& folder) const;
    // The picture the game should show for the file, if it can read it.
    std::optional<Image> picture(const std::string& name) const;

private:
    std::map<std::string, Bytes> files_;
};

}  // namespace e2e
