/*
 * Keeps sprite frames and animations under their names. addAtlas reads an atlas's property list,
 * loads its texture and registers a frame for each valid rectangle; prefetchAtlas can do the
 * reading beforehand and leave the result for it. The purge functions drop entries that nothing
 * but the cache still references. Atlases are tracked by file name so that a repeated addAtlas
 * costs nothing until a purge has taken one of their frames.
 */
#include "engine/render/SpriteFrame.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/base/Lasting.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Log.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {
// The atlas file is kept with each frame so that a purge knows which atlas is no longer complete.
struct CachedFrame {
    Ref<SpriteFrame> frame;
    std::string atlas;
};

Lasting<std::unordered_map<std::string, CachedFrame>> s_frames;
Lasting<std::unordered_set<std::string>> s_wholeAtlases;
Lasting<std::unordered_map<std::string, Ref<Animation>>> s_animations;
Lasting<std::unordered_map<std::string, std::optional<ValueMap>>> s_readAhead;  // atlases prefetched

// Takes x, y, width and height. Anything but four numbers, or a side that is not positive, gives
// nullopt: 0, 0, 16, 0 is refused for its height.
std::optional<Rect> toRect(const ValueList& numbers) {
    if (numbers.size() != 4) return std::nullopt;
    const Rect rect{{numbers[0].asFloat(), numbers[1].asFloat()}, {numbers[2].asFloat(), numbers[3].asFloat()}};
    return rect.size.width > 0.0f && rect.size.height > 0.0f ? std::optional(rect) : std::nullopt;
}

// The texture is named relative to the atlas: "ui/icons.plist" with "icons.png" gives
// "ui/icons.png". Without a slash, rfind returns npos, adding 1 wraps it to 0, and the folder is
// empty.
std::string texturePath(const std::string& file, const Value& atlas) {
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    return folder + atlas["texture"].asString();
}

Texture* loadAtlasTexture(const std::string& file, const Value& atlas) {
    Texture* texture = textures::get(texturePath(file, atlas));
    texture->setFilter(atlas["smooth"].asBool() ? Filter::Linear : Filter::Nearest);
    return texture;
}
}

// Turns pixels into fractions of the texture: a frame 64 wide at x 128 in a texture 256 wide
// starts at 0.5 and spans 0.25.
Rect SpriteFrame::getUvRect() const {
    const Size whole = texture->getPixelSize();
    return {{pixelRect.origin.x / whole.width, pixelRect.origin.y / whole.height},
            {pixelRect.size.width / whole.width, pixelRect.size.height / whole.height}};
}

Size SpriteFrame::getSize() const {
    return pixelRect.size / contentScale();
}

void Animation::addFrame(SpriteFrame* frame) {
    // A null frame is skipped, so the result of frames::get can be passed on without a test.
    if (frame) frames.emplace_back(frame);
}

void frames::addAtlas(const std::string& file) {
    // The file is marked before it is read, so one that fails is not read and reported again on
    // every call.
    if (!s_wholeAtlases->insert(file).second) return;
    // Takes the entry out of the read-ahead map, so its content can be moved rather than copied.
    // An entry without content records a read that failed, and the file is not read a second time.
    auto readAhead = s_readAhead->extract(file);
    std::optional<ValueMap> content = readAhead ? std::move(readAhead.mapped()) : plist::readAsset(file);
    if (!content) return;
    const Value atlas(std::move(*content));
    if (atlas["texture"].asString().empty() || atlas["frames"].asMap().empty()) {
        return logError(file, " is not an atlas");
    }

    Texture* texture = loadAtlasTexture(file, atlas);
    for (const auto& [name, numbers] : atlas["frames"].asMap()) {
        if (const std::optional<Rect> rect = toRect(numbers.asList())) {
            // The first frame under a name stays, whichever atlas it came from. When an atlas is
            // added again after a purge, this fills in only the missing frames and leaves those in
            // use alone.
            if (!has(name)) (*s_frames)[name] = {make<SpriteFrame>(texture, *rect), file};
        } else {
            logError(file, " has a broken frame ", name);
        }
    }
}

void frames::prefetchAtlas(const std::string& file) {
    if (s_wholeAtlases->contains(file) || s_readAhead->contains(file)) return;
    // A failed read is stored as well, so that neither another prefetch nor addAtlas repeats it.
    const std::optional<ValueMap>& content = (*s_readAhead)[file] = plist::readAsset(file);
    if (!content) return;
    const Value atlas(*content);
    if (!atlas["texture"].asString().empty()) textures::prefetch(texturePath(file, atlas));
}

SpriteFrame* frames::get(const std::string& name) {
    if (const auto entry = s_frames->find(name); entry != s_frames->end()) return entry->second.frame;
    logError("No atlas has the frame ", name);
    return nullptr;
}

bool frames::has(const std::string& name) {
    return s_frames->contains(name);
}

void frames::purgeUnused() {
    std::erase_if(*s_frames, [](const auto& entry) {
        // A count of 1 is the cache's own reference, so nobody else holds the frame.
        const bool unused = entry.second.frame->getReferenceCount() == 1;
        // Without this, the next addAtlas would return early and the erased frame would stay
        // missing. One erased frame is enough, even if others of the same atlas remain.
        if (unused) s_wholeAtlases->erase(entry.second.atlas);
        return unused;
    });
}

void frames::releaseAll() {
    s_frames->clear();
    s_wholeAtlases->clear();
    s_animations->clear();
}

// A later animation replaces an earlier one of the same name, whereas addAtlas keeps the first
// frame.
void animations::add(const std::string& name, Animation* animation) {
    (*s_animations)[name] = animation;
}

Animation* animations::get(const std::string& name) {
    if (const auto entry = s_animations->find(name); entry != s_animations->end()) return entry->second;
    logError("There is no animation ", name);
    return nullptr;
}

bool animations::has(const std::string& name) {
    return s_animations->contains(name);
}

void animations::purgeUnused() {
    std::erase_if(*s_animations, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}
