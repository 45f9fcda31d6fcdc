/*
 * Prepares sprite pixels for filtering and writes images as 8-bit RGBA PNG files. blitExtruded and
 * bleedColour work on pixels in memory, while writePng owns the file and the libpng structures and
 * leaves the encoding to writeRows. The image is written to a temporary file beside the target and
 * takes the final name once it is complete.
 */
#include "Png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace wg::bake {

void blitExtruded(Image& dst, const Image& src, int x, int y, int extrude) {
    for (int sy = -extrude; sy < src.h + extrude; ++sy) {
        // Positions outside src are clamped to its nearest edge: with a width of 4 and an extrude
        // of 2, sx runs from -2 to 5 and reads columns 0 0 0 1 2 3 3 3. src must hold at least one
        // pixel for this.
        int from = std::clamp(sy, 0, src.h - 1);
        for (int sx = -extrude; sx < src.w + extrude; ++sx) {
            int dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
            std::memcpy(dst.at(dx, dy), src.at(std::clamp(sx, 0, src.w - 1), from), 4);
        }
    }
}

void bleedColour(Image& image) {
    Image out = image;
    for (int y = 0; y < image.h; ++y) {
        for (int x = 0; x < image.w; ++x) {
            if (image.at(x, y)[3] != 0) continue;
            int sum[3] = {0, 0, 0}, count = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(image.h - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(image.w - 1, x + 1); ++nx) {
                    const uint8_t* p = image.at(nx, ny);
                    // Alpha stays 0 on the pixels filled in below, so they pass no colour on: the
                    // bleed is one pixel wide, however often it runs.
                    if (p[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    ++count;
                }
            if (count == 0) continue;
            uint8_t* q = out.at(x, y);
            for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>(sum[c] / count);
        }
    }
    image = std::move(out);
}

namespace {
// libpng reports its errors by a long jump: the jump lands in a function whose locals it cannot clobber.
bool writeRows(png_structp png, png_infop info, FILE* file, const Image& image) {
    // Zero on the direct call; an error in the calls below comes back here with another value.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.w), static_cast<png_uint_32>(image.h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.h; ++y) png_write_row(png, const_cast<png_bytep>(image.at(0, y)));
    png_write_end(png, nullptr);
    return true;
}
} // namespace

bool writePng(const std::string& path, const Image& image) {
    std::string temp = path + ".part";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info && writeRows(png, info, file, image);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Closing flushes the last bytes, so a full disk may show up only now. It stands first in the
    // expression so that the file is closed after a failure too.
    ok = (std::fclose(file) == 0) && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    return ok && !ec;
}

} // namespace wg::bake
