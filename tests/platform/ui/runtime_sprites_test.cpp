// PNG images from downloaded bytes: decoded within their limits, refused otherwise, and kept as
// sprites made at run time.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/runtime_sprites.hpp"
#include "platform/ui/sprite.hpp"
#include "tests/support/png_bytes.hpp"
#include "tests/support/world.hpp"

namespace {

using testing_support::PngBytes;

TEST(RuntimeSprites, APngDecodesToItsSizeAndPixels) {
    std::string problem;
    const auto image = plat::DecodePng(PngBytes(3, 2, 0x11223344), {}, problem);
    ASSERT_TRUE(image) << problem;
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    // Four bytes a pixel in the order red, green, blue, alpha: 3 x 2 pixels make 24 bytes, so
    // index 23 is the alpha of the last pixel.
    ASSERT_EQ(image->rgba.size(), 3u * 2 * 4);
    EXPECT_EQ(image->rgba[0], 0x11);
    EXPECT_EQ(image->rgba[1], 0x22);
    EXPECT_EQ(image->rgba[2], 0x33);
    EXPECT_EQ(image->rgba[23], 0x44);
}

TEST(RuntimeSprites, BytesOverTheLimitsOrNotAPngAreRefused) {
    const std::string good = PngBytes(4, 4, 0xff0000ff);
    struct Case {
        const char* name;
        std::string bytes;
        plat::PngLimits limits;
        const char* problem;
    };
    // Each row breaks one rule and names a piece of the message it must produce. The first allows
    // one byte less than the file has; the 600 and 513 pixel rows rely on the default limits; the
    // last keeps only the first half of a valid file.
    const Case cases[] = {
        {"more bytes than allowed", good, {.maxBytes = good.size() - 1, .maxSide = 512}, "bigger than"},
        {"too wide", PngBytes(600, 1, 0xff0000ff), {}, "600 x 1 pixels"},
        {"too tall", PngBytes(1, 513, 0xff0000ff), {}, "1 x 513 pixels"},
        {"not a PNG", "GIF89a not really", {}, "not a PNG"},
        {"empty", "", {}, "not a PNG"},
        {"cut short", good.substr(0, good.size() / 2), {}, "PNG"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(plat::DecodePng(c.bytes, c.limits, problem)) << c.name;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
    // The side limit is inclusive: 512 passes here, while 513 is refused above.
    std::string problem;
    EXPECT_TRUE(plat::DecodePng(PngBytes(512, 512, 0xff0000ff), {.maxBytes = 1 << 20, .maxSide = 512}, problem)) << problem;
}

TEST(RuntimeSprites, ASpriteOfTheWholeImagePivotedAtItsBottomLeftReplacesAnEarlierOne) {
    // Making and destroying the World clears the runtime sprites, so "icon_x" neither arrives from
    // another test nor stays for the next one.
    testing_support::World world;
    plat::RuntimeSprites::Set("icon_x", {5, 7, std::vector<std::uint8_t>(5 * 7 * 4, 0)});
    // Held across the second Set on purpose: the lookup by name must then give the 2-wide image
    // while this result still reads 5.
    const auto first = plat::RuntimeSprites::Find("icon_x");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pivotX, 0);
    EXPECT_EQ(first->pivotY, 0);
    EXPECT_EQ(plat::Sprites::Get("icon_x").width, 5);
    EXPECT_EQ(plat::Sprites::Get("icon_x").height, 7);
    plat::RuntimeSprites::Set("icon_x", {2, 2, std::vector<std::uint8_t>(16, 0)});
    EXPECT_EQ(plat::RuntimeSprites::Find("icon_x")->pixels.width, 2);
    EXPECT_EQ(first->pixels.width, 5) << "a renderer holding the old pixels keeps them valid";
    EXPECT_FALSE(plat::RuntimeSprites::Find("icon_y"));
}

} // namespace
