/*
 * Checks when a simulated banner is on screen and which view receives the reports for its ad unit.
 * A view must be shown, filled and not destroyed to be visible, and the order of showing and
 * filling does not matter. Loads are answered after half a second, 30 frames here, on the SDK's
 * worker thread, so events are noted in a journal with a lock.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "platform/ads/BannerView.h"

using namespace engine::ads;
using adsdk_test::AdsFixture;
using adsdk_test::ThreadJournal;

namespace {

class BannerViewTest : public AdsFixture {
 protected:
  // The handlers keep a reference to the journal, so it must still exist whenever the view
  // reports.
  void JournalOf(BannerView& view, ThreadJournal& journal) {
    view.onAdLoaded += [&journal] { journal.Add("loaded"); };
    view.onAdFailedToLoad += [&journal](const AdError&) { journal.Add("failed"); };
    view.onAdOpening += [&journal] { journal.Add("opening"); };
    view.onAdClosed += [&journal] { journal.Add("closed"); };
    view.onPaidEvent += [&journal](const AdValue& v) { journal.Add("paid:" + std::to_string(v.value)); };
  }
};

TEST_F(BannerViewTest, VisibleOnlyWhileShownAndFilled) {
  BannerView view("banner-left-medium", AdSize::Banner(), AdPosition::TopLeft);
  EXPECT_EQ(simulation().Views("banner-left-medium"), 1);
  // A new view counts as shown before it has an ad, so hiding is an explicit step.
  EXPECT_TRUE(view.IsShown());
  view.LoadAd(AdRequest::Default());
  view.Hide();
  // The fill arrives while the view is hidden and is kept, so the Show below makes it visible at
  // once, without another load or frame.
  Frames(30);
  EXPECT_FALSE(simulation().Visible("banner-left-medium"));  // filled, hidden
  view.Show();
  EXPECT_TRUE(simulation().Visible("banner-left-medium"));
  view.Hide();
  EXPECT_FALSE(simulation().Visible("banner-left-medium"));
  view.Show();
  view.Destroy();
  EXPECT_FALSE(simulation().Visible("banner-left-medium"));
  view.Show();  // a destroyed view stays off screen
  EXPECT_FALSE(view.IsShown());
  EXPECT_FALSE(simulation().Visible("banner-left-medium"));
}

TEST_F(BannerViewTest, AViewShownBeforeItsFillAppearsWhenFilled) {
  BannerView view("banner-left-low", AdSize::Banner(), AdPosition::TopLeft);
  view.LoadAd(AdRequest::Default());
  view.Show();
  // One frame short of the half second, to pin the exact frame in which the banner appears.
  Frames(29);
  EXPECT_FALSE(simulation().Visible("banner-left-low"));
  Frames(1);
  EXPECT_TRUE(simulation().Visible("banner-left-low"));
}

TEST_F(BannerViewTest, NoFillReportsTheFailureOnTheWorkerThreadAndNeverShows) {
  // Set before the load, so that the request is answered with a failure.
  simulation().SetFill(AdNetwork::Primary, "rect-medium", false);
  BannerView view("rect-medium", AdSize::MediumRectangle(), AdPosition::BottomLeft);
  ThreadJournal journal;
  JournalOf(view, journal);
  view.LoadAd(AdRequest::Default());
  Frames(30);
  // Copied before Take, which clears the thread ids along with the labels.
  const auto threads = journal.Threads();
  EXPECT_EQ(journal.Take(), "failed");
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_EQ(threads[0], simulation().WorkerThreadId());
  EXPECT_FALSE(simulation().Visible("rect-medium"));
  // A request without a fill still counts as a load.
  EXPECT_EQ(simulation().Loads(AdNetwork::Primary, "rect-medium"), 1);
}

TEST_F(BannerViewTest, KeepsItsSizeAndMovesWhereAsked) {
  BannerView view("rect-low", AdSize::MediumRectangle(), AdPosition::BottomLeft);
  EXPECT_EQ(view.size(), AdSize::MediumRectangle());
  view.SetPosition(AdPosition::Center);
  EXPECT_EQ(view.position(), AdPosition::Center);
  EXPECT_STREQ(ToString(view.position()), "Center");
}

TEST_F(BannerViewTest, PaidAndClicksGoToTheNewestLiveViewOfTheUnit) {
  BannerView older("banner-right-medium", AdSize::Banner(), AdPosition::TopRight);
  BannerView newer("banner-right-medium", AdSize::Banner(), AdPosition::TopRight);
  ThreadJournal olderJournal, newerJournal;
  JournalOf(older, olderJournal);
  JournalOf(newer, newerJournal);
  EXPECT_EQ(simulation().Views("banner-right-medium"), 2);
  // A paid report needs a live view but not a filled one: neither view has loaded yet, and the
  // newer still gets it.
  EXPECT_EQ(simulation().ReportBannerPaid("banner-right-medium", 42), "");
  EXPECT_EQ(newerJournal.Take(), "paid:42");
  EXPECT_EQ(olderJournal.Take(), "");

  // A click does need a banner on screen, so it is refused until the newer view is filled.
  EXPECT_EQ(simulation().ClickBanner("banner-right-medium"), "no banner of unit \"banner-right-medium\" is on screen");
  newer.LoadAd(AdRequest::Default());
  Frames(30);
  // Drops the "loaded" entry, so that the next check sees just the click.
  newerJournal.Take();
  EXPECT_EQ(simulation().ClickBanner("banner-right-medium"), "");
  EXPECT_EQ(newerJournal.Take(), "opening");
  // The opening is reported within the click itself, the closing one frame later.
  Frames(1);
  EXPECT_EQ(newerJournal.Take(), "closed");

  // With the newer view destroyed, reports for the unit fall back to the older one, which is still
  // alive.
  newer.Destroy();
  EXPECT_EQ(simulation().ReportBannerPaid("banner-right-medium", 5), "");
  EXPECT_EQ(olderJournal.Take(), "paid:5");
  EXPECT_EQ(simulation().ReportBannerPaid("nobody", 5), "no banner view of unit \"nobody\"");
}

}  // namespace
