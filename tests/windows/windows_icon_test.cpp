// The Windows program's icon file as a reader of Windows icons that is not
// ours sees it: icoutils takes each size out as a PNG, which must hold what
// the icon painter paints.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_process.h"
#include "icon.h"
#include "png_reader.h"
#include "temp_dir.h"

namespace e2e {
namespace {

std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WindowsIcon, EverySizeReadsBackAsPainted) {
    for (const int32_t side : WINDOWS_ICON_SIDES) {
        SCOPED_TRACE(std::to_string(side) + " pixels");
        TempDir folder;
        const std::filesystem::path png = folder.path() / "icon.png";
        LaunchPlan extract;
        extract.argv = {"icotool",
                        "--extract",
                        "--width=" + std::to_string(side),
                        "--bit-depth=32",
                        "--output=" + png.string(),
                        VIDA_WINDOWS_ICON};
        const auto status = ChildProcess(extract).waitForExit(std::chrono::seconds(30));
        EXPECT_TRUE(status && status->exited && status->code == 0) << "icotool failed";
        const ReadPng read = readPng(readFile(png));
        EXPECT_EQ(read.problem, "");
        EXPECT_EQ(read.width, side);
        EXPECT_EQ(read.height, side);
        EXPECT_TRUE(read.rgba == paintIcon(side));
    }
}

}  // namespace
}  // namespace e2e
