/*
 * Decodes PNG bytes into RGBA pixels and keeps named pixel images in one process-wide table. Set
 * stores the pixels here and then registers their size with Sprites, so one name leads to both. A
 * mutex guards each access to the table, and Find hands out shared ownership, so an image that is
 * replaced or cleared lives on while a caller still holds it.
 */
#include "platform/ui/runtime_sprites.hpp"

#include <png.h>

#include <map>
#include <mutex>

#include "platform/ui/sprite.hpp"

namespace plat {
namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::shared_ptr<const RuntimeSprite>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<const RuntimeSprite>, std::less<>> table;
    return table;
}

} // namespace

std::optional<PixelImage> DecodePng(std::string_view bytes, const PngLimits& limits, std::string& problem) {
    if (bytes.size() > limits.maxBytes) {
        problem = "bigger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, so the size can be checked below before memory for pixels is taken.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        problem = std::string("not a PNG image (") + image.message + ")";
        png_image_free(&image);
        return std::nullopt;
    }
    // A negative limit becomes 0, which refuses every image; cast directly it would turn into a
    // huge unsigned limit.
    const auto maxSide = static_cast<png_uint_32>(limits.maxSide > 0 ? limits.maxSide : 0);
    if (image.width == 0 || image.height == 0 || image.width > maxSide || image.height > maxSide) {
        problem = std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels, more than " +
                  std::to_string(limits.maxSide) + " a side";
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    PixelImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    // The byte count follows from the format set above: 512 x 512 RGBA takes 1048576 bytes.
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        problem = std::string("the PNG image does not decode (") + image.message + ")";
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

void RuntimeSprites::Set(const std::string& name, PixelImage pixels) {
    SpriteInfo info;
    info.name = name;
    info.width = pixels.width;
    info.height = pixels.height;
    auto sprite = std::make_shared<RuntimeSprite>();
    sprite->pixels = std::move(pixels);
    {
        // The lock ends with this block, so it is not held while Sprites takes its own.
        std::lock_guard lock(Mutex());
        Table()[name] = std::move(sprite);
    }
    Sprites::Register(std::move(info));
}

std::shared_ptr<const RuntimeSprite> RuntimeSprites::Find(std::string_view name) {
    std::lock_guard lock(Mutex());
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

void RuntimeSprites::Clear() {
    std::lock_guard lock(Mutex());
    Table().clear();
}

} // namespace plat
