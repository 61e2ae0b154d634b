/*
 * Draws the current full-screen ad and turns a press on its close button into a player action.
 * Show tracks which ad is up and since when, has ContentFor decide the words and the allowed
 * action, and Apply copies the result to the widgets built once by Build. PressClose later uses
 * that stored result, so it must match what was last drawn.
 */
#include "platform/ads/overlay/AdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/overlay/AdOverlayWidgets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine::ads {

namespace {

const Color kBackdrop{0.04f, 0.05f, 0.08f, 0.97f};
const Color kWhite{1, 1, 1, 1};
const Color kPale{0.85f, 0.87f, 0.92f, 1};
const Color kTrack{0, 0, 0, 0.3f};
const Color kCloseFace{0.96f, 0.96f, 0.96f, 1};
const Color kCloseInk{0.10f, 0.10f, 0.12f, 1};

// Centred on the 1920x1080 canvas, with 360 units free at each side and 240 above and below. The
// rectangles for the creative, the text and the ring are relative to this panel; the two close
// buttons are placed on the canvas.
constexpr Rect kPanel{360, 240, 1200, 600};
// The made-up game's picture on the left; the card's words on the right.
constexpr Rect kCreative{24, 24, 520, 552};
// The text starts 24 units right of the creative (24 + 520 + 24 = 568) and keeps 24 free at the
// panel's edge, which leaves a width of 608.
constexpr float kTextLeft = 568, kTextWidth = kPanel.width - kTextLeft - 24;
constexpr Rect kRing{kTextLeft + (kTextWidth - 150) / 2, 36, 150, 150};
constexpr Rect kCornerClose{Canvas::kReferenceWidth - 150, Canvas::kReferenceHeight - 150, 120, 120};
constexpr Rect kWideClose{660, 80, 600, 120};

// Each kind of ad has its own colour, so a player tells them apart at a glance.
Color PanelColour(const AdSimulation::ShownFullScreenAd& ad) {
  // The network is tested before the kind, so a secondary ad gets this colour whatever its kind
  // holds.
  if (ad.network == AdNetwork::Secondary) return {0.18f, 0.48f, 0.25f, 1};
  switch (ad.kind.value_or(FullScreenKind::Interstitial)) {
    case FullScreenKind::Interstitial: return {0.20f, 0.32f, 0.62f, 1};
    case FullScreenKind::Rewarded: return {0.62f, 0.42f, 0.08f, 1};
    case FullScreenKind::RewardedInterstitial: return {0.50f, 0.25f, 0.55f, 1};
    case FullScreenKind::AppOpen: return {0.10f, 0.45f, 0.45f, 1};
  }
  return {0.20f, 0.32f, 0.62f, 1};
}

// A negative setting counts as zero, which makes the reward due as soon as the ad opens.
double CountdownSetting() { return std::max(0.0, Settings::Instance().Get<double>(kRewardCountdownSetting)); }

}  // namespace

AdCard::AdCard(GameObject* root) : root_(root) {
  Build();
  root_->SetActive(false);
}

void AdCard::Build() {
  AddFill(AddStretched(root_, "Backdrop"), kBackdrop);
  // The empty handler is there to take presses. It is added before the panel and the close button,
  // so it lies beneath them.
  AddPress(AddStretched(root_, "Blocker"), [] {});
  GameObject* panel = AddAt(root_, "Panel", kPanel);
  panel_ = AddFill(panel, kWhite);
  panel_->cornerRadius = 24;
  creative_ = std::make_unique<CreativeArt>(AddAt(panel, "Creative", kCreative));
  creative_->Place(kCreative.size());
  title_ = AddCaption(AddAt(panel, "Title", {kTextLeft, 440, kTextWidth, 120}), "", 64, kWhite);
  title_->face = FontFace::Display;
  detail_ = AddCaption(AddAt(panel, "Detail", {kTextLeft, 380, kTextWidth, 50}), "", 26, kPale);
  status_ = AddCaption(AddAt(panel, "Status", {kTextLeft, 200, kTextWidth, 170}), "", 40, kWhite);
  // The countdown ring, its seconds in the middle.
  GameObject* track = AddAt(panel, "Track", kRing);
  // The ring and its seconds are both children of the track, which lets Apply hide them together.
  progress_ = AddFill(AddStretched(track, "Progress"), kWhite);
  progress_->type = Image::Type::Filled;
  progress_->fillMethod = Image::FillMethod::Radial360;
  progress_->ringWidth = 16;
  progress_->edgeColor = kTrack;
  seconds_ = AddCaption(AddStretched(track, "Seconds"), "", 64, kWhite);
  seconds_->face = FontFace::Display;
  // Last, so it is the top-most press on the card.
  close_ = AddAt(root_, "Close", kCornerClose);
  AddFill(close_, kCloseFace)->cornerRadius = kCornerClose.height / 2;
  AddPress(close_, [this] { PressClose(); });
  closeCaption_ = AddCaption(AddStretched(close_, "Caption"), "", 80, kCloseInk);
}

// Brings the card in line with the simulation at `now`; repeated calls with the same ad advance
// its countdown. The greeting changes when an app-open card is hidden, not when it appears, so its
// title holds while it is up.
void AdCard::Show(const std::optional<AdSimulation::ShownFullScreenAd>& ad, double now) {
  if (!ad) {
    // The player has been welcomed once; from now on they come back.
    if (shown_ && shown_->kind == FullScreenKind::AppOpen) greeting_ = Greeting::WelcomeBack;
    shown_.reset();
    root_->SetActive(false);
    return;
  }
  // A new serial means another ad, even for the same unit, so its clock starts afresh. The
  // countdown length is read here once, and a later change of the setting leaves a running
  // countdown alone.
  if (!shown_ || shown_->serial != ad->serial) {
    openedAt_.reset();
    countdownSeconds_ = CountdownSetting();
  }
  // Set once per ad: if the first call that sees it opened comes at 12.0, a call at 14.5 counts
  // 2.5 seconds open.
  if (ad->opened && !openedAt_) openedAt_ = now;
  shown_ = ad;
  secondsOpen_ = openedAt_ ? now - *openedAt_ : 0;
  // Before the ad opens this passes no time instead of zero, which selects the loading text and
  // offers no close action.
  content_ = ContentFor(*ad, openedAt_ ? std::optional(secondsOpen_) : std::nullopt, countdownSeconds_, greeting_);
  Apply();
  root_->SetActive(true);
}

void AdCard::Apply() {
  panel_->color = PanelColour(*shown_);
  creative_->Paint(CreativeFor(shown_->adUnitId, shown_->serial));
  title_->text = content_.title;
  detail_->text = content_.detail;
  status_->text = content_.status;
  progress_->gameObject()->parent()->SetActive(content_.countsDown);
  // A zero countdown counts as complete, which also avoids a division by zero. With 5 seconds set
  // and 2 elapsed, the ring is 0.4 full.
  const double share = countdownSeconds_ > 0 ? secondsOpen_ / countdownSeconds_ : 1;
  progress_->SetFillAmount(static_cast<float>(std::min(share, 1.0)));
  // Rounds up as the status text does, so both show the same number: 2.7 seconds left reads 3.
  const int left = static_cast<int>(std::ceil(countdownSeconds_ - secondsOpen_ - 1e-9));
  seconds_->text = content_.earns ? "OK" : std::to_string(std::max(left, 0));
  const bool wide = content_.closeStyle == CloseStyle::Wide;
  PlaceAt(close_, wide ? kWideClose : kCornerClose);
  close_->GetComponent<Image>()->cornerRadius = (wide ? kWideClose : kCornerClose).height / 2;
  closeCaption_->text = content_.closeCaption;
  closeCaption_->fontSize = wide ? 48 : 80;
  // Without an action the button is hidden, so an ad that is still loading cannot be closed from
  // the card.
  close_->SetActive(content_.closeAction.has_value());
}

void AdCard::PressClose() {
  if (!shown_ || !content_.closeAction) return;
  auto& simulation = AdSimulation::Instance();
  // The card may lag behind the simulation, so the serials are compared before acting; otherwise
  // the press could close a different ad.
  const auto onScreen = simulation.FullScreenAd();
  // The ad this card showed has gone already (closed by other means).
  if (!onScreen || onScreen->serial != shown_->serial) return;
  const std::string why = simulation.PlayerActs(*content_.closeAction);
  if (!why.empty()) Debug::LogWarning("Ad overlay: closing the ad did nothing: " + why);
}

}  // namespace engine::ads
