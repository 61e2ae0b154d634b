/*
 * Checks how banner ads become strips on the overlay's canvas: where a strip sits, when it exists
 * and who gets a press on it. Each test makes BannerView objects, loads them and runs frames so
 * that the load is answered and the overlay catches up, then reads the strips or the object tree
 * under /AdOverlay/Banners. The fixture answers loads with no latency unless a test sets its own,
 * and its whole-screen game button counts the presses that get past a banner.
 */
#include <gtest/gtest.h>

#include <memory>

#include "OverlayFixture.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/overlay/AdBannerStrips.h"

using namespace engine::ads;
using overlay_test::OverlayFixture;

namespace {

struct PlacementCase {
  AdPosition position;
  AdSize size;
  engine::Rect expected;  // canvas units: 2.625 per dp, rounded
};

class AdOverlayBannerPlacement : public OverlayFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(AdOverlayBannerPlacement, StripSitsAtThePositionWithTheSizeInCanvasUnits) {
  const auto& c = GetParam();
  BannerView view("banner", c.size, c.position);
  view.LoadAd(AdRequest::Default());
  Frames(2);
  // Stops here unless there is one strip, since the next line indexes the list.
  ASSERT_EQ(overlay->banners().strips().size(), 1u);
  EXPECT_EQ(engine::CanvasRectOf(overlay->banners().strips()[0]), c.expected);
  // A made-up game's creative with its "Ad" badge, every part inside the strip.
  EXPECT_EQ(TextOf("/AdOverlay/Banners/Banner0/Face/Badge/Caption"), "Ad");
  EXPECT_NE(TextOf("/AdOverlay/Banners/Banner0/Face/Name"), "");
  for (const char* part : {"Sky", "Ground", "AppIcon", "Name", "Pitch", "Action", "Badge"}) {
    const engine::Rect rect = RectOf(std::string("/AdOverlay/Banners/Banner0/Face/") + part);
    EXPECT_GE(rect.xMin(), c.expected.xMin()) << part;
    EXPECT_LE(rect.xMax(), c.expected.xMax()) << part;
    EXPECT_GE(rect.yMin(), c.expected.yMin()) << part;
    EXPECT_LE(rect.yMax(), c.expected.yMax()) << part;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPosition, AdOverlayBannerPlacement,
    ::testing::Values(PlacementCase{AdPosition::Top, AdSize::Banner(), {540, 949, 840, 131}},
                      PlacementCase{AdPosition::Bottom, AdSize::Banner(), {540, 0, 840, 131}},
                      PlacementCase{AdPosition::TopLeft, AdSize::Banner(), {0, 949, 840, 131}},
                      PlacementCase{AdPosition::TopRight, AdSize::Banner(), {1080, 949, 840, 131}},
                      PlacementCase{AdPosition::BottomLeft, AdSize::MediumRectangle(), {0, 0, 788, 656}},
                      PlacementCase{AdPosition::BottomRight, AdSize::MediumRectangle(), {1132, 0, 788, 656}},
                      PlacementCase{AdPosition::Center, AdSize::MediumRectangle(), {566, 212, 788, 656}}));

class AdOverlayBannerTest : public OverlayFixture {};

TEST_F(AdOverlayBannerTest, StripFollowsTheViewThroughFillHideMoveAndDestroy) {
  // The latency opens a gap in which the view is shown but has no ad; the two frames below fall
  // well inside it, and the 0.6 s run ends after it.
  simulation().SetLatency(0.5);
  BannerView view("banner", AdSize::Banner(), AdPosition::TopLeft);
  view.LoadAd(AdRequest::Default());
  Frames(2);
  EXPECT_TRUE(overlay->banners().strips().empty()) << "shown but not filled yet: nothing on screen";
  Seconds(0.6);
  ASSERT_EQ(overlay->banners().strips().size(), 1u);

  view.Hide();
  Frames(1);
  EXPECT_TRUE(overlay->banners().strips().empty());
  EXPECT_FALSE(Active("/AdOverlay/Banners/Banner0"));

  view.Show();
  // Shown and moved before a frame runs, so one frame must pick up both changes.
  view.SetPosition(AdPosition::BottomRight);
  Frames(1);
  ASSERT_EQ(overlay->banners().strips().size(), 1u);
  EXPECT_EQ(engine::CanvasRectOf(overlay->banners().strips()[0]), (engine::Rect{1080, 0, 840, 131}));

  view.Destroy();
  Frames(1);
  EXPECT_TRUE(overlay->banners().strips().empty());
}

TEST_F(AdOverlayBannerTest, EachVisibleViewHasItsStripAndAnUnfilledOneNone) {
  simulation().SetFill(AdNetwork::Primary, "empty", false);
  BannerView left("left", AdSize::Banner(), AdPosition::TopLeft);
  BannerView empty("empty", AdSize::Banner(), AdPosition::Top);
  BannerView medium("medium", AdSize::MediumRectangle(), AdPosition::BottomLeft);
  for (BannerView* view : {&left, &empty, &medium}) view->LoadAd(AdRequest::Default());
  Frames(2);
  // Strips are expected in the order the views were made, and the unfilled view leaves no gap:
  // strips[1] belongs to the third view.
  const auto strips = overlay->banners().strips();
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_EQ(engine::CanvasRectOf(strips[0]), (engine::Rect{0, 949, 840, 131}));
  EXPECT_EQ(engine::CanvasRectOf(strips[1]), (engine::Rect{0, 0, 788, 656}));
}

TEST_F(AdOverlayBannerTest, PressOnAStripOpensTheBannerAndNotTheGameBeneath) {
  adsdk_test::ThreadJournal journal;
  BannerView view("banner", AdSize::MediumRectangle(), AdPosition::Center);
  view.onAdOpening += [&journal] { journal.Add("opening"); };
  view.onAdClosed += [&journal] { journal.Add("closed"); };
  view.LoadAd(AdRequest::Default());
  Frames(2);

  Tap({960, 540});
  EXPECT_EQ(journal.Take(), "opening closed");
  EXPECT_EQ(gamePresses, 0);

  // The overlay may take presses just where a strip lies; here the rectangle spans x 566 to 1354
  // and y 212 to 868.
  Tap({100, 1000});  // away from the banner
  EXPECT_EQ(gamePresses, 1);
  EXPECT_EQ(journal.Take(), "");
}

}  // namespace
