/*
 * Checks that the card serves the secondary network's video ads: closing after the countdown
 * reports a completed video, and closing before it a skipped one. The fixture shows the video, and
 * the listener's text holds the callbacks in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "OverlayFixture.h"
#include "platform/ads/secondary/SecondaryAds.h"

using namespace engine::ads;
using namespace engine::ads::secondary;
using overlay_test::OverlayFixture;

namespace {

class CompletionRecorder : public ShowListener {
 public:
  void OnUnityAdsShowFailure(const std::string&, ShowError, const std::string&) override { seen += "failure "; }
  void OnUnityAdsShowStart(const std::string&) override { seen += "start "; }
  void OnUnityAdsShowClick(const std::string&) override { seen += "click "; }
  void OnUnityAdsShowComplete(const std::string& unit, ShowCompletionState state) override {
    // Keeps the unit with its state, so a watched video adds "video:COMPLETED ".
    seen += unit + ":" + ToString(state) + " ";
  }
  std::string seen;
};

class AdOverlaySecondaryTest : public OverlayFixture {
 protected:
  void SetUp() override {
    OverlayFixture::SetUp();
    // Comes before Show so that the card counts from 2.
    SetCountdown(2);
    SecondaryAds::Load("video");
    Frames(2);
    SecondaryAds::Show("video", &listener);
    Frames(1);
  }
  // Handed to Show as a plain pointer, so it lives in the fixture for the whole test.
  CompletionRecorder listener;
};

TEST_F(AdOverlaySecondaryTest, VideoWatchedToTheEndCompletes) {
  EXPECT_EQ(listener.seen, "start ");
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Title"), "Video ad");
  EXPECT_EQ(TextOf("/AdOverlay/Card/Panel/Status"), "Video ends in 2\nClosing now skips the video");
  Seconds(2.1);
  TapCentreOf("/AdOverlay/Card/Close");
  EXPECT_EQ(listener.seen, "start video:COMPLETED ");
  EXPECT_FALSE(card().visible());
  EXPECT_EQ(gamePresses, 0);
}

TEST_F(AdOverlaySecondaryTest, VideoClosedEarlyIsSkipped) {
  // Half of the two-second countdown, so the close still skips.
  Seconds(1);
  TapCentreOf("/AdOverlay/Card/Close");
  EXPECT_EQ(listener.seen, "start video:SKIPPED ");
  EXPECT_FALSE(card().visible());
}

}  // namespace
