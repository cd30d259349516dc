/*
 * Tests Image::loadBmp on files written to a temporary folder of each test's own. It runs a
 * missing file, a refused file and a good one in turn, each leaving at most one line on standard
 * output, flushed at once. The shared imageStream must be closed after every load, and readU16 and
 * readU32 read from it when given no stream.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "cout_capture.h"
#include "image.h"

namespace {

namespace fs = std::filesystem;

class LoadBmp : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the running test and removed again in TearDown.
        dir = fs::path(::testing::TempDir()) / (std::string("vida_image_") + test->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const char* name, const BmpBytes& file) {
        const std::vector<unsigned char> bytes = file.build();
        const std::string path = (dir / name).string();
        // The temporary ofstream closes at the end of the statement, so the bytes are on disk
        // before loadBmp opens the path.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    // Builds a picture one row high; its width tells which file a later load left in the record.
    static BmpBytes picture(int32_t width) {
        BmpBytes file;
        file.width = width;
        file.rows = numberedRows(width, 1, 0);
        return file;
    }

    fs::path dir;
};

TEST_F(LoadBmp, MissingFileIsReportedAndLeavesTheRecordZero) {
    const std::string path = (dir / "E.bmp").string();
    Image image;
    CoutCapture out;
    EXPECT_FALSE(image.loadBmp(path.c_str()));
    EXPECT_EQ(out.text(), " can't open file: " + path + "\n");
    EXPECT_EQ(out.flushed(), out.text());
    EXPECT_EQ(image.rows, 0);
    EXPECT_EQ(image.cols, 0);
    // A record that never loaded anything stays zero: no rows, no columns and no pixel buffer.
    EXPECT_EQ(image.pixels, nullptr);
}

// The game loads E, X and O in a row: one bad file must not spoil the next.
TEST_F(LoadBmp, EachLoadStartsAfreshWhateverTheLastOneDid) {
    BmpBytes eightBit = picture(2);
    eightBit.bitsPerPixel = 8;
    const std::string refused = write("X.bmp", eightBit);
    const std::string good = write("O.bmp", picture(3));
    const std::string missing = (dir / "E.bmp").string();

    Image image;
    CoutCapture out;
    EXPECT_FALSE(image.loadBmp(missing.c_str()));
    EXPECT_TRUE(image.loadBmp(good.c_str()));
    // imageStream is shared between loads. Opening a standard stream that is still open fails, so
    // each load must close it on every path.
    EXPECT_FALSE(imageStream.is_open());
    EXPECT_FALSE(image.loadBmp(refused.c_str()));
    EXPECT_FALSE(imageStream.is_open());
    // The refused 8-bit file leaves the 3-column picture from the good load before it.
    EXPECT_EQ(image.cols, 3);
    EXPECT_TRUE(image.loadBmp(good.c_str()));
    EXPECT_FALSE(imageStream.is_open());
    // Only two lines are expected: the good loads print nothing, and the missing-file line begins
    // with a space.
    const std::string lines =
        " can't open file: " + missing + "\nnot a 24 bit/pixelimage, or is compressed!\n";
    EXPECT_EQ(out.text(), lines);
    EXPECT_EQ(out.flushed(), lines) << "each line reaches a pipe at once";
}

TEST_F(LoadBmp, RefusalLinesNameTheFile) {
    BmpBytes cut = picture(2);
    // This keeps 4 of the 8 row bytes that a 2-pixel row needs (6 pixel bytes and 2 padding).
    cut.rows.resize(4);
    const std::string path = write("cut.bmp", cut);
    Image image;
    CoutCapture out;
    EXPECT_FALSE(image.loadBmp(path.c_str()));
    EXPECT_EQ(out.text(), path + ": file is cut short\n");
    EXPECT_EQ(out.flushed(), out.text());
}

TEST_F(LoadBmp, ReadU16AndReadU32ReadTheImageStreamByDefault) {
    const std::string path = (dir / "fields").string();
    // These are the same bytes as in little_endian_test: 0x80, 0x01 reads as 384, then the next
    // four read as 0x12345678.
    std::ofstream(path, std::ios::binary) << std::string("\x80\x01\x78\x56\x34\x12", 6);
    imageStream.open(path, std::ios::binary);
    EXPECT_EQ(readU16(), 384);
    EXPECT_EQ(readU32(), 0x12345678u);
    imageStream.close();
}

}  // namespace
