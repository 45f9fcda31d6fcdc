// Which glimpse of its contents a box offer shows.
#include "shop/UIBoxPackage.h"

#include <gtest/gtest.h>

namespace shop {
namespace {

TEST(BoxOffer, TheGlimpseFollowsThePictureNameAndTheJewelBox) {
    struct Case {
        const char* iconName;
        std::int32_t box;
        BoxPreview preview;
    };
    for (const Case& c :
         {Case{"Equipment", 21, BoxPreview::Equipment}, Case{"Gem", 24, BoxPreview::Gem7},
          Case{"Gem", 25, BoxPreview::Gem10}, Case{"", 24, BoxPreview::None}, Case{"gem", 24, BoxPreview::None}})
        EXPECT_EQ(boxPreview(c.iconName, c.box), c.preview) << c.iconName << " " << c.box;
}

} // namespace
} // namespace shop
