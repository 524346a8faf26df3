/*
 * Checks the UI by the colors it really draws. Tests show objects through UiTest, give them
 * sprites or change them, then capture the drawing and look at single pixels, search its bytes or
 * compare whole rows. Frame's corners and center differ in color, so that one pixel tells which
 * part of the picture was drawn there.
 */
#include "engine/render/model_sprite.h"
#include "support/offscreen.h"
#include "ui_test.h"

namespace Korvan {
namespace {

class PaintingTest : public UiTest {
 protected:
  // Pixels from the bottom left corner of an object.
  Color Seen(std::string_view name, int x, int y) const {
    // The capture's rows run from the top while Pixels counts from the bottom, hence the flip; the
    // - 1 makes y = 0 the object's own lowest row.
    const auto box = Pixels(name);
    return Drawing::Capture().At(box[0] + x, Screen::Height() - 1 - box[1] - y);
  }

  // 20 units square: red corners of 5 around blue, but for a green one at the top left.
  Shared<Sprite> Frame() const {
    return LoadSpriteFile(folder.Write("frame.svg", R"(<svg width="20" height="20" data-border="5">
      <path d="M0 0h20v20H0z" fill="#F00"/><path d="M5 0h10v20H5zM0 5h20v10H0z" fill="#00F"/>
      <path d="M0 0h5v5H0z" fill="#0F0"/></svg>)"));
  }

  Offscreen offscreen;
  TemporaryFolder folder;
};

TEST_F(PaintingTest, ASlicedImageKeepsItsCornersAndARawOneStretchesThem) {
  Show(R"(
    - {name: Sliced, Rect: {at: left, size: [400, 200]}, Image: {}}
    - {name: Raw, Rect: {at: right, size: [400, 200]}, RawImage: {}})");
  On<Image>("Sliced")->SetSprite(Frame());
  On<RawImage>("Raw")->SetTexture(Frame());
  // Sliced corners stay 5 pixels wide, so (80, 160) is already in the blue. The raw picture is
  // stretched 20 times across and 10 times up, which makes its corners 100 by 50 and the same
  // point green.
  EXPECT_THAT(Seen("Sliced", 2, 197), Shows(kGreen));
  EXPECT_THAT(Seen("Sliced", 397, 2), Shows(kRed));
  EXPECT_THAT(Seen("Sliced", 80, 160), Shows(kBlue));
  EXPECT_THAT(Seen("Raw", 80, 160), Shows(kGreen));
  EXPECT_THAT(Seen("Raw", 320, 40), Shows(kRed));
}

TEST_F(PaintingTest, ADropdownShowsItsOptionsPictures) {
  Show("{use: ui/dropdown, Rect: {at: center, size: [300, 52]}}");
  On<Dropdown>("Dropdown")->SetOptions(std::vector<DropdownOption>{{"Plain"}, {"Framed", Frame()}});
  const auto showsPicture = [] {
    const auto bytes = Drawing::Capture().bytes;
    // Frame is the only thing here meant to be pure blue, so finding this pixel anywhere means
    // that the picture is drawn.
    constexpr std::uint8_t kBluePixel[] = {0, 0, 255, 255};
    return !std::ranges::search(bytes, kBluePixel).empty();
  };
  EXPECT_FALSE(showsPicture());
  // The first tap hits the caption, which opens the list; the second picks the option with the
  // picture, which moves it into the caption.
  Tap("Plain");
  Play(0.5f);
  EXPECT_TRUE(showsPicture()) << "in the list";
  Tap("Framed");
  Play(0.5f);
  EXPECT_TRUE(showsPicture()) << "in the caption";
}

TEST_F(PaintingTest, TextIsWholeHoweverOftenTheAtlasHasFilledUp) {
  Screen::SetSize(640, 360);
  Show(R"(
    - {name: Steady, Rect: {at: top, size: [fill, 100]}, Text: {text: Steady, size: 40}}
    - {name: Huge, Rect: {at: bottom, size: [fill, 500]}, Mask: {}, children: [{name: Letter, Text: {text: "", align: center, size: 300}}]})");
  const auto topRows = [] {
    auto bytes = Drawing::Capture().bytes;
    // Four bytes a pixel, 40 rows from the top. At this window size a unit is half a pixel, so
    // Steady's 100 units cover 50 rows, and Huge's 500 units end far below them.
    bytes.resize(std::size_t{4} * Screen::Width() * 40);
    return bytes;
  };
  const auto first = topRows();
  ASSERT_GT(std::ranges::count(first, 0), 0);
  // Enough large letters to fill it twice.
  for (int letter = 0; letter < 60; ++letter) {
    On<Text>("Letter")->SetText(std::string(1, static_cast<char>('A' + letter % 26)));
    // Each time through the alphabet has its own scale, 3, 3.7 and 4.4, so no letter comes back at
    // a size already drawn and the atlas has to take in new glyphs.
    const int round = letter / 26;
    Named("Letter")->SetLocalScale(Vec3(3 + 0.7f * static_cast<float>(round)));
    Step();
    ASSERT_TRUE(topRows() == first) << letter;
  }
}

TEST_F(PaintingTest, TheWorldIsLeftUndrawnOnlyBehindWhatHidesAllOfIt) {
  Build("{name: Eye, Camera: {clear: Color, background: '#F00'}}");
  Show("{name: Page, Image: {color: '#00F'}, Group: {}}");
  EXPECT_THAT(Seen("Page", 9, 9), Shows(kBlue));
  EXPECT_FALSE(Drawing::ShowedWorld());
  // At half alpha the camera's red must come through, which it can only if the world is drawn
  // again.
  On<Group>("Page")->SetAlpha(0.5f);
  EXPECT_THAT(Seen("Page", 9, 9), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(PaintingTest, AModelPictureThatGrowsIsDrawnAgainAndStaysSharp) {
  auto picture = std::make_shared<ModelSprite>();
  picture->mesh = std::make_shared<Mesh>();
  picture->mesh->parts = {{.box = Vec3(1)}};
  picture->yaw = picture->pitch = 0;
  picture->margin = 0.25f;
  picture->silhouette = kGreen;
  Show("{name: Picture, Rect: {at: center, size: 32}, Image: {}}");
  On<Image>("Picture")->SetSprite(picture);
  EXPECT_THAT(Seen("Picture", 16, 16), Shows(kGreen));
  On<Rect>("Picture")->SetSize({512, 512});
  Step();
  // A margin of 0.25 puts the model's edge at 512 / 4 = 128. Were the 32 pixel picture merely
  // enlarged, each of its pixels would cover 16, too coarse for a change between 126 and 129.
  EXPECT_THAT(Seen("Picture", 126, 256), Shows(kBlack));
  EXPECT_THAT(Seen("Picture", 129, 256), Shows(kGreen));
}

}  // namespace
}  // namespace Korvan
