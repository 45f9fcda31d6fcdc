/*
 * Turns the text of one SVG drawing into its measurements and a straight-alpha RGBA image.
 * renderSprite lets librsvg parse the text, then readInfo checks the sizes and borders, so a
 * drawing that fails a check is turned down before a surface is made. The raw text travels beside
 * the parsed handle because rootAttribute reads facts from it that the handle does not give. cairo
 * draws premultiplied pixels, and toStraightRgba converts them as the last step.
 */
#include "SvgSprite.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace wg::bake {
namespace {

// The limit is relative. For a 200x100 canvas, a 100x50.25 viewBox is about 0.5% off and passes,
// while 100x52 is almost 4% off and is refused.
constexpr float kAspectTolerance = 0.01f;

struct GObjectDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// The value of an attribute of the root <svg> element; librsvg has no call for data-* attributes.
std::optional<std::string> rootAttribute(const std::string& text, const std::string& name) {
    size_t pos = 0;
    // A match counts only when white space or the closing bracket follows, so a longer element
    // name that starts with the same letters is passed over.
    while ((pos = text.find("<svg", pos)) != std::string::npos) {
        char after = pos + 4 < text.size() ? text[pos + 4] : '\0';
        if (after == ' ' || after == '\t' || after == '\n' || after == '\r' || after == '>') break;
        pos += 4;
    }
    if (pos == std::string::npos) return std::nullopt;
    size_t end = text.find('>', pos);
    std::string tag = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    // A hit must follow white space and lead to an equals sign. When looking for width, the end of
    // stroke-width is skipped because a hyphen stands before it.
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
        if (!startsWord || eq == std::string::npos || tag[eq] != '=') continue;
        size_t quote = tag.find_first_not_of(" \t\r\n", eq + 1);
        if (quote == std::string::npos || (tag[quote] != '"' && tag[quote] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        size_t close = tag.find(tag[quote], quote + 1);
        if (close == std::string::npos) return std::nullopt;
        return tag.substr(quote + 1, close - quote - 1);
    }
    return std::nullopt;
}

// Takes ownership of the error: the text is copied first, then the error is freed, so callers must
// not use it afterwards. Null gives a general message.
std::string takeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) message.pop_back();
    return message;
}

float pixels(gboolean has, const RsvgLength& length, const char* what) {
    // librsvg reports a missing size as 100%, so its absence is checked on the text first.
    if (!has) throw SvgError(fmt::format("needs a {} attribute", what));
    if (length.unit != RSVG_UNIT_PX) throw SvgError(fmt::format("{} must be in pixels, without a unit", what));
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(length.length > 0)) throw SvgError(fmt::format("{} must be above 0", what));
    return static_cast<float>(length.length);
}

// Converts borders from drawing units to canvas pixels, so info must already hold the size and
// viewBox. With a viewBox 100 wide on a canvas 200 wide, a left border of 10 becomes 20.
std::array<float, 4> parseSlice(const std::string& value, const SpriteInfo& info) {
    std::array<float, 4> s{};
    std::stringstream in(value);
    for (float& v : s)
        if (!(in >> v) || v < 0) throw SvgError("data-slice must be four numbers of 0 or more: \"l t r b\"");
    std::string rest;
    if (in >> rest) throw SvgError("data-slice must be four numbers of 0 or more: \"l t r b\"");
    // Compared in drawing units, before scaling. Borders that just meet, such as 50 and 50 in a
    // box of 100, are accepted.
    if (s[0] + s[2] > info.boxW || s[1] + s[3] > info.boxH) throw SvgError("data-slice borders overlap");
    float sx = info.width / info.boxW, sy = info.height / info.boxH;
    return {s[0] * sx, s[1] * sy, s[2] * sx, s[3] * sy};
}

SpriteInfo readInfo(RsvgHandle* handle, const std::string& text) {
    gboolean hasW = FALSE, hasH = FALSE, hasBox = FALSE;
    RsvgLength w{}, h{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &w, &hasH, &h, &hasBox, &box);
    SpriteInfo info;
    info.width = pixels(hasW && rootAttribute(text, "width"), w, "width");
    info.height = pixels(hasH && rootAttribute(text, "height"), h, "height");
    if (!hasBox) throw SvgError("needs a viewBox");
    // The aspect check below, the slice scaling and the pivot methods of SpriteInfo all divide by
    // these sizes.
    if (!(box.width > 0 && box.height > 0)) throw SvgError("viewBox must have a size above 0");
    info.boxX = static_cast<float>(box.x);
    info.boxY = static_cast<float>(box.y);
    info.boxW = static_cast<float>(box.width);
    info.boxH = static_cast<float>(box.height);
    float aspect = (info.boxW / info.boxH) / (info.width / info.height);
    if (std::fabs(aspect - 1.0f) > kAspectTolerance)
        throw SvgError(fmt::format("viewBox {}x{} has another shape than width x height {}x{}", info.boxW, info.boxH,
                                   info.width, info.height));
    if (auto slice = rootAttribute(text, "data-slice")) info.slice = parseSlice(*slice, info);
    return info;
}

// cairo keeps premultiplied native-endian ARGB; atlases store straight RGBA.
Image toStraightRgba(cairo_surface_t* surface, int w, int h) {
    // cairo may still hold pending drawing, which must reach memory before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may exceed four times the width, so the row is found by byte
        // offset before the cast.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint8_t* out = image.at(x, y);
            out[3] = static_cast<uint8_t>(a);
            // Fully transparent pixels have no colour to recover, and the division below needs a
            // nonzero alpha.
            if (a == 0) continue;
            for (int c = 0; c < 3; ++c) {
                uint32_t v = (p >> (16 - 8 * c)) & 0xff;
                // Adding half of alpha rounds to the nearest value: v = 64 with a = 128 gives
                // (16320 + 64) / 128 = 128.
                out[c] = static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a));
            }
        }
    }
    return image;
}

} // namespace

RenderedSprite renderSprite(const std::string& svgText, float scale) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &error));
    if (!handle) {
        throw SvgError("not a readable SVG: " + takeMessage(error));
    }
    RenderedSprite sprite;
    sprite.info = readInfo(handle.get(), svgText);
    // The scale affects only the image; info keeps the unscaled canvas size. The floor of 1 keeps
    // a tiny drawing from rounding to an empty surface.
    int w = std::max(1, static_cast<int>(std::lround(sprite.info.width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(sprite.info.height * scale)));
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
    // error is still null here, as GLib requires, because a failed parse has already thrown.
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        throw SvgError("cannot be drawn: " + takeMessage(error));
    }
    sprite.image = toStraightRgba(surface.get(), w, h);
    return sprite;
}

} // namespace wg::bake
