/*
 * Uploads decoded pictures as GL textures and keeps them in a cache by name. A picture comes
 * either straight through textures::get(), which loads and uploads it in one go, or in two steps:
 * a prefetch decodes it on a worker and leaves a future in s_decoding, which a later get() takes
 * out and uploads. The statics have no lock and the worker jobs here touch none of them, so the
 * functions that use them belong on the thread with the GL context.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <future>
#include <unordered_map>

#include "engine/base/Lasting.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Workers.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {
constexpr std::uint8_t k_opaque = 255;
constexpr std::string_view k_clearColorMark = " without ";  // in the cache's name of a picture with a clear colour

Lasting<std::unordered_map<std::string, Ref<Texture>>> s_cache;
// Keyed by the plain file name, so a get() with a clear colour uses up a prefetched picture too.
Lasting<std::unordered_map<std::string, std::future<std::optional<Image>>>> s_decoding;
Lasting<Ref<Texture>> s_blank;

// A picture still being decoded would otherwise outlive a purge, and be counted in what the level left.
void dropDecoding() {
    // Waiting first means that no decode in the map is still running, with its pixels in memory,
    // once the map is cleared.
    for (auto& [file, pending] : *s_decoding) pending.wait();
    s_decoding->clear();
}

GLenum storageType(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA4444: return GL_UNSIGNED_SHORT_4_4_4_4;
        case PixelFormat::RGB5A1: return GL_UNSIGNED_SHORT_5_5_5_1;
        default: return GL_UNSIGNED_BYTE;
    }
}

GLint wrapMode(Wrap wrap) {
    return wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

Texture* makeBlank() {
    return make<Texture>(Image{1, 1, {{0, 0, 0, 0}}});
}

/// Textures hold their pixels with the alpha multiplied in.
std::optional<Image> premultiplied(std::optional<Image> image) {
    if (image) image->premultiplyAlpha();
    return image;
}

using PictureUse = std::function<void(const Image*)>;

// The pointer is to the caller's image and is good only during the call; a use that wants the
// pixels later must copy them.
void hand(const std::optional<Image>& image, const PictureUse& use) {
    if (use) use(image ? &*image : nullptr);
}

/// On a worker.
std::optional<Image> decodeForTexture(const std::string& path, const PictureUse& use) {
    std::optional<Image> image = premultiplied(Image::decodeFile(path));
    hand(image, use);
    return image;
}

/// The pool takes its jobs in order, so the decode that this follows has started, and is waited for briefly if at all.
std::future<std::optional<Image>> useWhenDecoded(std::future<std::optional<Image>> decoding, PictureUse use) {
    // The job returns the image after the use has seen it, so its future can take the place of the
    // first one, and further uses can be chained onto the same decode. It is mutable because get()
    // uses up the captured future.
    return workers::submit([decoding = std::move(decoding), use = std::move(use)]() mutable {
        std::optional<Image> image = decoding.get();
        hand(image, use);
        return image;
    });
}

std::optional<Image> decoded(const std::string& file) {
    // Taken out of the map, since a future gives its result only once; the next load of this file
    // decodes it anew.
    auto pending = s_decoding->extract(file);
    if (!pending) return premultiplied(Image::load(file));
    std::optional<Image> image = pending.mapped().get();
    if (!image) logError("Cannot decode the picture ", file);
    return image;
}

/// The image is premultiplied already, which leaves the colour of an opaque pixel as it was drawn.
void makeClear(Image& image, Color3 clear) {
    // Alpha is part of the comparison. With a clear colour of 255, 0, 255 the pixel (255, 0, 255,
    // 255) is cleared, while a half transparent (128, 0, 128, 128) stays.
    const Color4 keyed{clear.r, clear.g, clear.b, k_opaque};
    std::ranges::replace(image.pixels, keyed, Color4{0, 0, 0, 0});
}

// A picture that fails gives the shared blank, which get() caches under the file's name, so the
// failure is not tried again while that entry stays.
Texture* load(const std::string& file, std::optional<Color3> clearColor) {
    std::optional<Image> image = decoded(file);
    if (image && clearColor) makeClear(*image, *clearColor);
    return image ? make<Texture>(*image) : textures::blank();
}

// For example "a.png" with 255, 0, 255 becomes "a.png without 255,0,255", apart from the unkeyed
// "a.png".
std::string cacheName(const std::string& file, std::optional<Color3> clearColor) {
    if (!clearColor) return file;
    return concat(file, k_clearColorMark, int{clearColor->r}, ",", int{clearColor->g}, ",", int{clearColor->b});
}
}

Texture::Texture() {
    glGenTextures(1, &handle);
    setFilter(Filter::Linear);
    setWrap(Wrap::Clamp);
}

Texture::Texture(const Image& image) : Texture() {
    setImage(image);
}

Texture::Texture(int pixelsWide, int pixelsHigh, PixelFormat format) : Texture() {
    width = pixelsWide;
    height = pixelsHigh;
    // Four zero bytes for each texel are enough for every format; the 16-bit ones read only half
    // of them.
    const std::vector<std::uint32_t> transparent(static_cast<std::size_t>(width) * height);
    // Texture() has left this texture bound, so the storage goes to it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, storageType(format), transparent.data());
}

Texture::~Texture() {
    glDeleteTextures(1, &handle);
}

// Gives the texture new storage, so the size may change; the filter and wrap modes belong to the
// texture object and stay.
void Texture::setImage(const Image& image) {
    width = image.width;
    height = image.height;
    gl::bindTexture(this);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

Image Texture::readPixels() const {
    GLint previous = 0;
    // OpenGL ES cannot read a texture directly, so it is attached to a framebuffer of its own for
    // the read. The earlier binding is put back afterwards, so a render target in use stays the
    // target.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) logError("Cannot read a texture back");
    // Row 0 of a texture is the first row that it was given, so no row needs turning over.
    Image image{width, height, std::vector<Color4>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

// The whole image must fit inside the texture at that place; GL refuses an upload that reaches
// past the edge.
void Texture::setPart(int left, int top, const Image& image) {
    gl::bindTexture(this);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

void Texture::setFilter(Filter value) {
    filter = value;
    // Neither mode reads mipmaps. GL's own default for minifying does, and a texture without them
    // would count as incomplete.
    const GLint mode = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    gl::bindTexture(this);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

void Texture::setWrap(Wrap horizontal, Wrap vertical) {
    gl::bindTexture(this);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode(horizontal));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode(vertical));
}

Size Texture::getContentSize() const {
    return getPixelSize() / contentScale();
}

Texture* textures::get(const std::string& file, std::optional<Color3> clearColor) {
    // A new name gets an empty entry here, which the next line fills. The caller gets a plain
    // pointer and must hold a reference to keep the texture through a purge.
    Ref<Texture>& texture = (*s_cache)[cacheName(file, clearColor)];
    if (!texture) texture = load(file, clearColor);
    return texture;
}

void textures::prefetch(const std::string& file) {
    detail::prefetch(file, {});
}

void textures::detail::prefetch(const std::string& file, PictureUse use) {
    if (const auto pending = s_decoding->find(file); pending != s_decoding->end()) {
        // The decode is already under way, so the use is queued behind it and the map keeps the
        // later future.
        if (use) pending->second = useWhenDecoded(std::move(pending->second), std::move(use));
        return;
    }
    // Looks for the plain name only: a copy with a clear colour does not count as cached.
    const bool cached = s_cache->contains(file);
    if (cached && !use) return;
    // A missing picture is left for get() to report.
    const std::string path = files::findAsset(file);
    if (path.empty()) return hand(std::nullopt, use);
    files::reportRead(file);
    // A static's initialiser runs once, so the decoders are ready before the first job is handed
    // out.
    [[maybe_unused]] static const bool s_prepared = (Image::prepareDecoders(), true);
    if (cached) {
        // The pixels serve the use alone, so no future is kept, and a purge does not wait for this
        // job.
        workers::post([path, use] { decodeForTexture(path, use); });
    } else {
        (*s_decoding)[file] = workers::submit([path, use] { return decodeForTexture(path, use); });
    }
}

Texture* textures::blank() {
    Ref<Texture>& texture = *s_blank;
    if (!texture) texture = makeBlank();
    return texture;
}

void textures::remove(const Texture* texture) {
    // Goes through the whole map because one texture can stand under several names, as the blank
    // does for pictures that failed.
    std::erase_if(*s_cache, [&](const auto& entry) { return entry.second == texture; });
}

void textures::purgeUnused() {
    dropDecoding();
    // A count of 1 is the cache's own reference. The blank is held by s_blank as well, so entries
    // that share it stay.
    std::erase_if(*s_cache, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

// Only the cache's references go; a texture held elsewhere lives until its holder lets go. With
// s_blank reset, blank() makes a new one when next asked.
void textures::releaseAll() {
    dropDecoding();
    s_cache->clear();
    s_blank->reset();
}

int textures::count() {
    return static_cast<int>(s_cache->size());
}

}
