/*
 * On each late update the timer's text passes through one strict parser, which decides both the
 * wording and the colour of the visible clock; text it rejects is shown unchanged in the normal
 * colour.
 */
#include "scenes/gameplay/CountdownClock.h"

#include <charconv>
#include <optional>

namespace scenes {

namespace {

std::optional<int> WholeSeconds(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first non-digit, so the end check turns away "67s"; empty, negative and
  // overflowing text give no value either.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::string CountdownClock::AsClock(std::string_view seconds) {
  const auto value = WholeSeconds(seconds);
  if (!value) return std::string(seconds);
  const int rest = *value % 60;
  // 125 splits into 2 and 5, and the padded separator makes that "2:05".
  return std::to_string(*value / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

bool CountdownClock::Warns(std::string_view seconds) {
  const auto value = WholeSeconds(seconds);
  // The limit is inclusive: 10 warns, 11 does not.
  return value && *value <= 10;
}

void CountdownClock::LateUpdate() {
  if (!seconds || !clock) return;
  const std::string& shown = seconds->text;
  clock->text = AsClock(shown);
  clock->color = Warns(shown) ? warning : normal;
}

}  // namespace scenes
