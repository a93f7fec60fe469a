/*
 * Turns encoded picture bytes into RGBA pixels through SDL_image, and writes pixels out again as
 * PNG. The member decode relies on the local function of the same name for a surface in one fixed
 * channel order, then copies its pixels into the Image so that the surface can be freed. load and
 * decodeFile wrap it and differ in how they read the bytes, in whether a failed decode is logged,
 * and in clearing SDL's state for the thread.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
constexpr int k_largestSide = 4096;
constexpr int k_bitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A null surface means either that the bytes did not decode or that a side is longer than 4096
// pixels; 4096 itself still passes. The `true` makes IMG_Load_RW close the stream, which only
// borrows the bytes.
Surface decode(const std::string& bytes) {
    Surface raw(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true), SDL_FreeSurface);
    if (!raw || raw->w > k_largestSide || raw->h > k_largestSide) return {nullptr, SDL_FreeSurface};
    // Most pictures arrive in the right order of bytes already.
    if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
    // The conversion makes a second surface, so raw frees the first on return. If it fails, the
    // result is null like any other failure.
    return {SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}
}

std::optional<Image> Image::decode(const std::string& bytes) {
    const Surface surface = engine::decode(bytes);
    if (!surface) return std::nullopt;
    // At four bytes a pixel, rows have no padding.
    const auto* first = static_cast<const Color4*>(surface->pixels);
    return Image{surface->w, surface->h, {first, first + surface->w * surface->h}};
}

std::optional<Image> Image::load(const std::string& file) {
    const std::optional<std::string> bytes = files::readAsset(file);
    if (!bytes) return std::nullopt;
    std::optional<Image> image = decode(*bytes);
    if (!image) logError("Cannot decode the picture ", file);
    return image;
}

std::optional<Image> Image::decodeFile(const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    // A failed read and a failed decode both end as nullopt, and neither is logged here.
    std::optional<Image> image = bytes ? decode(*bytes) : std::nullopt;
    // SDL keeps a thread's last error until it is told to let go, and a worker is no thread of its own making.
    SDL_TLSCleanup();
    return image;
}

void Image::prepareDecoders() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Image Image::readFramebuffer(GLuint framebuffer, int width, int height) {
    Image image{width, height, std::vector<Color4>(static_cast<std::size_t>(width) * height)};
    // The framebuffer stays bound afterwards, so whoever draws next has to bind a target first.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * width; };
    // OpenGL returns the bottom row first, while an Image starts at the top. With a height of 5,
    // rows 0 and 1 change places with 4 and 3, and row 2 stays where it is.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return image;
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixels instead of copying them. Saving only reads them, which is
    // what makes the const_cast acceptable.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(pixels.data()), width, height, k_bitsPerPixel,
                                           width * sizeof(Color4), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logError("Cannot write ", path, ": ", SDL_GetError());
    return false;
}

void Image::premultiplyAlpha() {
    for (Color4& pixel : pixels) {
        if (pixel.a == 255) continue;
        // The product is an int, so it does not overflow a byte, and the division rounds down: 200
        // at alpha 128 becomes 25600 / 255 = 100. A second run would darken it again, to 50, so
        // call this once per picture.
        pixel.r = pixel.r * pixel.a / 255;
        pixel.g = pixel.g * pixel.a / 255;
        pixel.b = pixel.b * pixel.a / 255;
    }
}

}
