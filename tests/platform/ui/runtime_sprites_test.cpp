// PNG images from downloaded bytes: decoded within their limits, refused otherwise, and kept as
// sprites made at run time.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ui/runtime_sprites.hpp"
#include "platform/ui/sprite.hpp"
#include "tests/support/png_bytes.hpp"
#include "tests/support/world.hpp"

namespace {

using testing_support::PngBytes;

// The colour is packed with red in the highest byte and alpha in the lowest. The 3 x 2 picture
// takes 3 * 2 * 4 = 24 bytes, so index 23 is the alpha of the last pixel and shows that the data
// is filled to its end.
TEST(RuntimeSprites, APngDecodesToItsSizeAndPixels) {
    std::string problem;
    const auto image = plat::DecodePng(PngBytes(3, 2, 0x11223344), {}, problem);
    ASSERT_TRUE(image) << problem;
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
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
    // Each case breaks one rule. The byte limit is set one below the size of a 4 x 4 picture that
    // is otherwise fine, and the tall picture is a single row over the default side of 512. Sizes
    // appear in the message as width x height.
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
    std::string problem;
    // A side equal to the limit is still accepted; only a longer one is refused.
    EXPECT_TRUE(plat::DecodePng(PngBytes(512, 512, 0xff0000ff), {.maxBytes = 1 << 20, .maxSide = 512}, problem)) << problem;
}

// A picture within the limits whose data inflates far past its last row: the rows are decoded
// and nothing after them is inflated, so what follows (even a stream cut short) never matters.
TEST(RuntimeSprites, DecodingStopsAtTheLastRowOfThePicture) {
    // This is 33,554,432 bytes, 32 times the 1,048,576 that the decoded 512 x 512 RGBA picture
    // takes.
    constexpr std::size_t kBomb = 32u << 20; // inflated bytes past the picture
    struct Case {
        const char* name;
        bool complete;
    } const cases[] = {{"a whole file", true}, {"a stream cut short after the bomb", false}};
    for (const Case& c : cases) {
        const std::string bytes = testing_support::PngWithDataPastTheImage(512, 512, kBomb, c.complete);
        // The surplus compresses so well that the file stays within the default byte limit.
        // Without this check a refusal for size could be mistaken for a fault in the decoding.
        ASSERT_LE(bytes.size(), plat::PngLimits{}.maxBytes) << c.name << ": within the download limit";
        std::string problem;
        const auto image = plat::DecodePng(bytes, {}, problem);
        ASSERT_TRUE(image) << c.name << ": " << problem;
        EXPECT_EQ(image->width, 512);
        EXPECT_EQ(image->height, 512);
        EXPECT_EQ(image->rgba.size(), 512u * 512 * 4);
    }
    std::string problem;
    // The PNG signature takes 8 bytes and the header chunk 25, so 27 of the 60 bytes remain, too
    // few to hold 512 rows even when compressed. Stopping early must not turn into accepting
    // missing rows.
    const std::string rowsMissing = testing_support::PngWithDataPastTheImage(512, 512, 0, true).substr(0, 60);
    EXPECT_FALSE(plat::DecodePng(rowsMissing, {}, problem)) << "a picture whose rows are not all there";
}

// The decoder cuts the image data to the bytes the picture needs, which depend on its layout:
// every colour type and depth, interlaced or not, decodes as libpng alone decodes it.
TEST(RuntimeSprites, EveryPixelLayoutDecodesAsLibpngDecodesIt) {
    struct Case {
        int colourType, bitDepth;
    } const layouts[] = {{PNG_COLOR_TYPE_GRAY, 1},       {PNG_COLOR_TYPE_GRAY, 4},       {PNG_COLOR_TYPE_GRAY, 16},
                         {PNG_COLOR_TYPE_PALETTE, 2},    {PNG_COLOR_TYPE_PALETTE, 8},    {PNG_COLOR_TYPE_RGB, 8},
                         {PNG_COLOR_TYPE_RGB, 16},       {PNG_COLOR_TYPE_GRAY_ALPHA, 8}, {PNG_COLOR_TYPE_RGB_ALPHA, 8},
                         {PNG_COLOR_TYPE_RGB_ALPHA, 16}};
    for (const Case& c : layouts) {
        for (const bool interlaced : {false, true}) {
            // The sizes probe the row and pass arithmetic. At 1 x 1 six of the seven interlace
            // passes are empty, 13 x 7 fills neither whole bytes at low depths nor whole 8 x 8
            // blocks, and 5 x 512 reaches the height limit. With ten layouts, plain and
            // interlaced, this makes 60 pictures.
            for (const auto& [w, h] : {std::pair{1, 1}, std::pair{13, 7}, std::pair{5, 512}}) {
                SCOPED_TRACE(testing::Message() << "type " << c.colourType << ", depth " << c.bitDepth << ", "
                                                << (interlaced ? "interlaced" : "plain") << ", " << w << " x " << h);
                const std::string bytes = testing_support::PngOfLayout(w, h, c.colourType, c.bitDepth, interlaced);
                png_image reference{};
                // libpng's simplified reader needs a zeroed structure with its version set before
                // the first call.
                reference.version = PNG_IMAGE_VERSION;
                ASSERT_TRUE(png_image_begin_read_from_memory(&reference, bytes.data(), bytes.size()));
                // The format must be set after the header is read and before PNG_IMAGE_SIZE, which
                // works out the buffer size from it. It also makes libpng convert grey, palette
                // and 16-bit data to 8-bit RGBA, the form DecodePng returns.
                reference.format = PNG_FORMAT_RGBA;
                std::vector<std::uint8_t> expected(PNG_IMAGE_SIZE(reference));
                // A row stride of 0 means tightly packed rows from the top down, so the buffer can
                // be compared with image->rgba byte for byte.
                ASSERT_TRUE(png_image_finish_read(&reference, nullptr, expected.data(), 0, nullptr)) << reference.message;
                std::string problem;
                const auto image = plat::DecodePng(bytes, {}, problem);
                ASSERT_TRUE(image) << problem;
                EXPECT_EQ(image->width, w);
                EXPECT_EQ(image->height, h);
                EXPECT_EQ(image->rgba, expected);
            }
        }
    }
}

TEST(RuntimeSprites, ADecodeOffTheMainThreadGivesWhatDecodePngGives) {
    const std::string good = PngBytes(3, 2, 0x11223344);
    const auto job = plat::DecodePngOffThread(good, {});
    // Both jobs are started before either is awaited, so a good and a refused decode may overlap.
    // Each result is taken only after done() holds.
    const auto refused = plat::DecodePngOffThread(PngBytes(600, 1, 0xff0000ff), {});
    while (!job->done() || !refused->done()) std::this_thread::yield();
    std::string problem;
    const auto image = job->Take(problem);
    ASSERT_TRUE(image) << problem;
    EXPECT_EQ(image->rgba, plat::DecodePng(good, {}, problem)->rgba);
    // A refusal on the other thread is not lost: Take returns nothing and hands over the same
    // message that a direct decode gives.
    EXPECT_FALSE(refused->Take(problem));
    EXPECT_NE(problem.find("600 x 1 pixels"), std::string::npos) << problem;
}

TEST(RuntimeSprites, ASpriteOfTheWholeImagePivotedAtItsBottomLeftReplacesAnEarlierOne) {
    testing_support::World world;
    plat::RuntimeSprites::Set("icon_x", {5, 7, std::vector<std::uint8_t>(5 * 7 * 4, 0)});
    // This handle is kept across the second Set on purpose. Replacing the name must leave the 5 x
    // 7 pixels alive for whoever still holds them, while a new Find sees the 2 x 2 picture.
    const auto first = plat::RuntimeSprites::Find("icon_x");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pivotX, 0);
    EXPECT_EQ(first->pivotY, 0);
    // The general sprite lookup finds the run-time picture under the same name, so users of
    // Sprites need not know where it came from.
    EXPECT_EQ(plat::Sprites::Get("icon_x").width, 5);
    EXPECT_EQ(plat::Sprites::Get("icon_x").height, 7);
    plat::RuntimeSprites::Set("icon_x", {2, 2, std::vector<std::uint8_t>(16, 0)});
    EXPECT_EQ(plat::RuntimeSprites::Find("icon_x")->pixels.width, 2);
    EXPECT_EQ(first->pixels.width, 5) << "a renderer holding the old pixels keeps them valid";
    EXPECT_FALSE(plat::RuntimeSprites::Find("icon_y"));
}

} // namespace
