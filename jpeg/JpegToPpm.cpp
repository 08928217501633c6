// vendaro-jpeg-to-ppm: the program's JPEG decoder as a command, so that a test can compare
// what two builds decode, byte for byte, and a person can look at it: a JPEG file in, the
// decoded rows out as a binary PPM (P6).
//   vendaro-jpeg-to-ppm PICTURE.jpg OUT.ppm
// Exit status: 0 written; 1 the decoder refused the picture (nothing is written); 2 a usage
// error, or a file that cannot be read or written.

#include "RgbDecoder.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vendaro-jpeg-to-ppm PICTURE.jpg OUT.ppm\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 2;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    const vendaro::jpeg::RgbPicture picture = vendaro::jpeg::DecodeRgb(bytes.data(), bytes.size());
    if (picture.Empty()) {
        std::cerr << argv[1] << ": not a picture the program shows\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << "P6\n" << picture.Width << ' ' << picture.Height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.Pixels.data()),
              static_cast<std::streamsize>(picture.Pixels.size()));
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 2;
    }
    return 0;
}
