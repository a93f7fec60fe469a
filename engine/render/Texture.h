#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Gl.h"

namespace engine {

/// Pixels in memory, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    /// A PNG or JPEG asset, its alpha not premultiplied. A missing or broken one is logged.
    static std::optional<Image> load(const std::string& file);
    /// The same from the file's bytes, and silent; safe on any thread once prepareDecoders() has returned.
    static std::optional<Image> decode(const std::string& bytes);
    /// Reads and decodes a file by its path, on any thread; nothing when either fails.
    static std::optional<Image> decodeFile(const std::string& path);
    static void prepareDecoders();
    static Image readFramebuffer(GLuint framebuffer, int width, int height);
    bool savePng(const std::string& path) const;
    void premultiplyAlpha();
    Color4 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

enum class PixelFormat { RGBA8888, RGBA4444, RGB5A1 };
enum class Filter { Nearest, Linear };
enum class Wrap { Clamp, Repeat };

/// A picture on the GPU, with premultiplied alpha. It starts linear and clamped. Coordinate (0, 0) is its top left.
class Texture : public Counted {
public:
    /// The image must be premultiplied already.
    explicit Texture(const Image& image);
    /// Transparent, to be drawn into.
    Texture(int pixelsWide, int pixelsHigh, PixelFormat format);
    ~Texture() override;

    void setImage(const Image& image);
    /// Its pixels as they were given, read back from the GPU: slow, for loading time. Those of an RGBA8888 texture
    /// are exact.
    Image readPixels() const;
    /// Replaces the texels from a place, counted from the top left, with the image's; the size stays.
    void setPart(int left, int top, const Image& image);
    void setFilter(Filter filter);
    Filter getFilter() const { return filter; }
    void setWrap(Wrap wrap) { setWrap(wrap, wrap); }
    void setWrap(Wrap horizontal, Wrap vertical);

    GLuint getHandle() const { return handle; }
    int getPixelsWide() const { return width; }
    int getPixelsHigh() const { return height; }
    Size getPixelSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// In points.
    Size getContentSize() const;

private:
    Texture();

    GLuint handle = 0;
    int width = 0;
    int height = 0;
    Filter filter = Filter::Linear;
};

/// The texture cache.
namespace textures {

namespace detail {
void prefetch(const std::string& file, std::function<void(const Image*)> use);
}

/// Never null: a missing or broken picture is logged and gives the blank. With a clear colour, its opaque pixels of
/// exactly that colour are made transparent, in a texture of its own.
Texture* get(const std::string& file, std::optional<Color3> clearColor = std::nullopt);
/// Starts decoding the picture on a worker, unless it is cached already, so that get() later only uploads it.
void prefetch(const std::string& file);

/// The same, and `use` is handed the decoded picture, its alpha multiplied in, on the worker (null for a broken one,
/// and at once for a missing one): a picture wanted in memory too is decoded once. A cached texture keeps no pixels,
/// so then the picture is decoded for `use` alone. The future holds what `use` returns.
template <class Use>
std::future<std::invoke_result_t<Use, const Image*>> prefetch(const std::string& file, Use use) {
    using Result = std::invoke_result_t<Use, const Image*>;
    auto task = std::make_shared<std::packaged_task<Result(const Image*)>>(std::move(use));
    std::future<Result> result = task->get_future();
    detail::prefetch(file, [task](const Image* image) { (*task)(image); });
    return result;
}

/// One transparent pixel.
Texture* blank();
void remove(const Texture* texture);
/// Drops the textures that nothing else holds, and the pictures prefetched for nothing.
void purgeUnused();
/// Drops every texture, held or not, for the end of the GL context that holds them.
void releaseAll();
int count();

}
}
