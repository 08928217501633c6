// The JPEG decoder both programs show their pictures with, natively and (in the Windows build)
// under Wine against the libjpeg built from Debian's source: the committed pictures, damaged
// data, and the largest picture it takes.

#include "RgbDecoder.h"

#include <gtest/gtest.h>

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

using vendaro::jpeg::DecodeRgb;
using vendaro::jpeg::MaxSide;
using vendaro::jpeg::RgbPicture;
using Bytes = std::vector<unsigned char>;

Bytes Picture(const std::string& name) {
    std::ifstream file(std::string(VENDARO_PICTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

RgbPicture Decode(const Bytes& bytes) {
    return DecodeRgb(bytes.data(), bytes.size());
}

// A plain grey picture of the given size, encoded by libjpeg (the program itself never
// encodes): a sound picture that only its size can make the decoder refuse.
Bytes Encoded(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3, 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

struct CommittedPicture {
    const char* name;
    const char* file;
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& os, const CommittedPicture& p) {
    return os << p.file;
}

class CommittedPictures : public ::testing::TestWithParam<CommittedPicture> {};

TEST_P(CommittedPictures, DecodeToTheirSizeAsRgbRows) {
    const CommittedPicture& p = GetParam();
    const RgbPicture picture = Decode(Picture(p.file));
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width, p.width);
    EXPECT_EQ(picture.Height, p.height);
    EXPECT_EQ(picture.RowBytes(), static_cast<std::size_t>(p.width) * 3);
    EXPECT_EQ(picture.Pixels.size(), picture.RowBytes() * static_cast<std::size_t>(p.height));
}

INSTANTIATE_TEST_SUITE_P(Files, CommittedPictures,
                         ::testing::Values(CommittedPicture{"Diagram", "Image1.jpg", 290, 210},
                                           CommittedPicture{"Diagram2x", "Image1@2x.jpg", 580, 420},
                                           CommittedPicture{"Banner", "Image2.jpg", 265, 43},
                                           CommittedPicture{"Banner2x", "Image2@2x.jpg", 530, 86}),
                         [](const auto& row) { return std::string(row.param.name); });

// Red, green, blue in that order: the diagram's sheet is pale cream, its layout amber.
TEST(RgbDecoder, GivesRedGreenBlueInThatOrder) {
    for (int scale : {1, 2}) {
        const RgbPicture diagram = Decode(Picture(scale == 1 ? "Image1.jpg" : "Image1@2x.jpg"));
        ASSERT_FALSE(diagram.Empty());
        const auto near = [&](int x, int y, int r, int g, int b) {
            const std::uint8_t* pixel = diagram.Row(y * scale) + x * scale * 3;
            return std::abs(pixel[0] - r) <= 14 && std::abs(pixel[1] - g) <= 14 &&
                   std::abs(pixel[2] - b) <= 14;
        };
        EXPECT_TRUE(near(100, 170, 255, 252, 199)) << scale << "x sheet";
        EXPECT_TRUE(near(120, 90, 248, 195, 1)) << scale << "x layout";
    }
}

struct DamagedCase {
    const char* name;
    Bytes bytes;
};

std::ostream& operator<<(std::ostream& os, const DamagedCase& c) {
    return os << c.name;
}

Bytes Scrambled(Bytes bytes) {
    for (std::size_t i = 600; i < bytes.size(); i += 7)
        bytes[i] ^= 0x5A;
    return bytes;
}

std::vector<DamagedCase> DamagedCases() {
    const Bytes good = Picture("Image1.jpg");
    const Bytes text{'G', 'I', 'F', '8', '9', 'a', ' ', 'n',
                     'o', 't', ' ', 'a', ' ', 'j', 'p', 'g'};
    return {
        {"Truncated", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"HeaderOnly", Bytes(good.begin(), good.begin() + 200)},
        {"Scrambled", Scrambled(good)},
        {"NotAJpeg", text},
        {"Empty", {}},
    };
}

class DamagedData : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedData, DecodesToNothing) {
    EXPECT_TRUE(Decode(GetParam().bytes).Empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedData, ::testing::ValuesIn(DamagedCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RgbDecoder, NoBytesAtAllDecodeToNothing) {
    EXPECT_TRUE(DecodeRgb(nullptr, 0).Empty());
    EXPECT_TRUE(DecodeRgb(nullptr, 1000).Empty());
}

// MaxSide is the largest side taken; one pixel more on either side is refused, however sound
// the data.
TEST(RgbDecoder, ThePictureSizeIsBounded) {
    const RgbPicture largest = Decode(Encoded(MaxSide, 8));
    ASSERT_FALSE(largest.Empty());
    EXPECT_EQ(largest.Width, MaxSide);
    EXPECT_EQ(largest.Pixels[0], 128);
    EXPECT_FALSE(Decode(Encoded(8, MaxSide)).Empty());
    EXPECT_TRUE(Decode(Encoded(MaxSide + 1, 8)).Empty());
    EXPECT_TRUE(Decode(Encoded(8, MaxSide + 1)).Empty());
}

} // namespace
