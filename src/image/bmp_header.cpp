#include "bmp_header.h"

#include "image.h"

bool readBmpHeader(std::istream& in, BmpHeader& header) {
    // Signature, file size and the two reserved fields: nothing relies on them.
    in.get();
    in.get();
    readU32(in);
    readU16(in);
    readU16(in);
    header.pixelOffset = readU32(in);
    header.infoSize = readU32(in);
    header.width = static_cast<int32_t>(readU32(in));
    header.height = static_cast<int32_t>(readU32(in));
    readU16(in);  // colour planes
    header.bitsPerPixel = readU16(in);
    header.compression = readU32(in);
    // Pixel data size, resolutions and colour counts: the layout is known
    // without them.
    for (int field = 0; field < 5; ++field) {
        readU32(in);
    }
    return static_cast<bool>(in);
}
