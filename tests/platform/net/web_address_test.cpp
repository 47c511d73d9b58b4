// Query values are encoded so that every byte comes back as it was.
#include <gtest/gtest.h>

#include "platform/net/web_address.hpp"

namespace {

TEST(WebAddress, QueryValuesKeepOnlyUnreservedCharactersAsTheyAre) {
    const struct {
        std::string value, encoded;
    } cases[] = {
        {"com.stickstudio.stickshooter", "com.stickstudio.stickshooter"},
        {"A-Z_a~z.0", "A-Z_a~z.0"},
        {"a b", "a%20b"},
        {"k=v&x+y", "k%3Dv%26x%2By"},
        {"100%/?#:", "100%25%2F%3F%23%3A"},
        {"\xc3\xbc\t", "%C3%BC%09"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::EncodeQueryValue(c.value), c.encoded) << c.value;
}

} // namespace
