#include "scenes/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <vector>

#include "scenes/audio/ToneBuffer.h"

namespace scenes::ClipSynth {

namespace {

double Hz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

struct Chord {
  int root;                  // MIDI note of the bass
  std::array<int, 3> tones;  // the triad, an octave or two up
};

// Pad, arpeggio and bass over one chord a bar; a calm loop.
void MenuBar(ToneBuffer& mix, const Chord& chord, double at, double beat) {
  for (int note : chord.tones) mix.Add({Wave::Triangle, at, beat * 4, Hz(note), 0, 0.12f, 0.3, 0.4});
  for (int step = 0; step < 8; ++step) {
    const int note = chord.tones[static_cast<size_t>(step % 3)] + 12 * (step / 3 % 2 + 1);
    mix.Add({Wave::Sine, at + step * beat / 2, beat / 2, Hz(note), 0, 0.22f, 0.005, 0.05, 5});
  }
  for (int hit : {0, 2}) mix.Add({Wave::Triangle, at + hit * beat, beat * 1.8, Hz(chord.root), 0, 0.35f, 0.01, 0.1, 2});
}

// Driving bass eighths, a lead motif, a kick on the beat and hats off it.
void GameplayBar(ToneBuffer& mix, const Chord& chord, double at, double beat, int bar) {
  for (int step = 0; step < 8; ++step)
    mix.Add({Wave::Saw, at + step * beat / 2, beat / 2, Hz(chord.root + (step % 4 == 3 ? 12 : 0)), 0, 0.22f, 0.003,
             0.03, 6});
  static constexpr std::array<int, 8> kMotif = {0, 2, 1, 2, 0, 1, 2, 1};
  for (int step = 0; step < 8; ++step) {
    if ((bar % 2 == 1) && step >= 6) continue;  // a breath every other bar
    const int note = chord.tones[static_cast<size_t>(kMotif[static_cast<size_t>(step)])] + 12;
    mix.Add({Wave::Square, at + step * beat / 2, beat * 0.45, Hz(note), 0, 0.12f, 0.005, 0.04, 3, 5, 0.004});
  }
  for (int hit = 0; hit < 4; ++hit) {
    mix.Add({Wave::Sine, at + hit * beat, 0.14, 120, 45, 0.5f, 0.002, 0.04, 12});
    mix.AddNoise(at + (hit + 0.5) * beat, 0.04, 0.08f, 0.03, static_cast<uint32_t>(bar * 4 + hit + 7), 0.1);
  }
}

int Letters(const std::string& word) {
  return static_cast<int>(std::count_if(word.begin(), word.end(), [](unsigned char c) { return std::isalnum(c); }));
}

}  // namespace

engine::PcmData MenuMusic() {
  const double beat = 60.0 / 96;
  const std::array<Chord, 4> chords = {
      {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}}};
  ToneBuffer mix(kFrequency, beat * 4 * chords.size());
  for (size_t bar = 0; bar < chords.size(); ++bar) MenuBar(mix, chords[bar], static_cast<double>(bar) * beat * 4, beat);
  return mix.ToPcm(0.7f);
}

engine::PcmData GameplayMusic() {
  const double beat = 60.0 / 132;
  const std::array<Chord, 4> chords = {
      {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}}};
  constexpr int kBars = 8;
  ToneBuffer mix(kFrequency, beat * 4 * kBars);
  for (int bar = 0; bar < kBars; ++bar)
    GameplayBar(mix, chords[static_cast<size_t>(bar / 2 % 4)], bar * beat * 4, beat, bar);
  return mix.ToPcm(0.7f);
}

engine::PcmData ButtonClick() {
  ToneBuffer mix(kFrequency, 0.05);
  mix.Add({Wave::Sine, 0, 0.05, 1800, 900, 1.0f, 0.001, 0.01, 60});
  mix.AddNoise(0, 0.006, 0.5f, 0.004, 3, 0.2);
  return mix.ToPcm(0.8f);
}

engine::PcmData LevelComplete() {
  ToneBuffer mix(kFrequency, 1.5);
  const std::array<int, 4> notes = {72, 76, 79, 84};
  for (size_t i = 0; i < notes.size(); ++i) {
    const double at = static_cast<double>(i) * 0.12;
    const double length = i + 1 == notes.size() ? 1.5 - at : 0.3;
    mix.Add({Wave::Triangle, at, length, Hz(notes[i]), 0, 0.6f, 0.005, 0.25, i + 1 == notes.size() ? 2.0 : 6.0});
    mix.Add({Wave::Sine, at, length, Hz(notes[i] + 12), 0, 0.15f, 0.005, 0.25, 4});
  }
  return mix.ToPcm(0.8f);
}

engine::PcmData TypingBlip() {
  ToneBuffer mix(kFrequency, 0.025);
  mix.Add({Wave::Square, 0, 0.025, 900, 0, 0.6f, 0.001, 0.01, 40});
  return mix.ToPcm(0.5f);
}

// A low hum at idle: 55 Hz with its octave and fifth, a soft firing pulse
// twice a cycle of 27.5 Hz and a breath of low noise; 0.4 s holds whole
// cycles of each, so the loop has no seam.
engine::PcmData EngineLoop() {
  constexpr double kLength = 0.4;
  ToneBuffer mix(kFrequency, kLength);
  mix.Add({Wave::Triangle, 0, kLength, 55, 0, 0.55f, 0, 0});
  mix.Add({Wave::Sine, 0, kLength, 110, 0, 0.3f, 0, 0});
  mix.Add({Wave::Sine, 0, kLength, 82.5, 0, 0.15f, 0, 0});
  constexpr int kPulses = 22;
  for (int pulse = 0; pulse < kPulses; ++pulse)
    mix.Add({Wave::Sine, pulse * kLength / kPulses, kLength / kPulses, 165, 110, 0.25f, 0.002, 0.004, 60});
  mix.AddNoise(0, kLength, 0.06f, 0, 5, 0.9);
  return mix.ToPcm(0.7f);
}

// Rubber on the road: two close high sines wavering against each other.
engine::PcmData TyreSqueal() {
  constexpr double kLength = 0.5;
  ToneBuffer mix(kFrequency, kLength);
  mix.Add({Wave::Sine, 0, kLength, 1400, 0, 0.6f, 0, 0, 0, 8, 0.015});
  mix.Add({Wave::Sine, 0, kLength, 1790, 0, 0.3f, 0, 0, 0, 6, 0.02});
  mix.AddNoise(0, kLength, 0.08f, 0, 9, 0.5);
  return mix.ToPcm(0.6f);
}

// A dull thud: a falling low sine with a short burst of dark noise.
engine::PcmData CrashThump() {
  ToneBuffer mix(kFrequency, 0.45);
  mix.Add({Wave::Sine, 0, 0.45, 95, 38, 1.0f, 0.003, 0.1, 7});
  mix.Add({Wave::Triangle, 0, 0.2, 180, 70, 0.35f, 0.002, 0.05, 14});
  mix.AddNoise(0, 0.12, 0.5f, 0.08, 21, 0.8);
  return mix.ToPcm(0.9f);
}

// A friendly two-tone beep, a major third.
engine::PcmData Horn() {
  constexpr double kLength = 0.45;
  ToneBuffer mix(kFrequency, kLength);
  mix.Add({Wave::Triangle, 0, kLength, 392, 0, 0.5f, 0.01, 0.06});
  mix.Add({Wave::Triangle, 0, kLength, 494, 0, 0.4f, 0.01, 0.06});
  mix.Add({Wave::Sine, 0, kLength, 784, 0, 0.12f, 0.01, 0.06});
  return mix.ToPcm(0.8f);
}

engine::PcmData DeathCry(int variant) {
  static constexpr std::array<double, 3> kFrom = {420, 520, 360};
  static constexpr std::array<double, 3> kLength = {0.7, 0.55, 0.9};
  const auto v = static_cast<size_t>(std::clamp(variant, 0, 2));
  ToneBuffer mix(kFrequency, kLength[v]);
  mix.Add({Wave::Saw, 0, kLength[v], kFrom[v], kFrom[v] * 0.35, 0.7f, 0.02, 0.15, 1.5, 7, 0.03});
  mix.Add({Wave::Sine, 0, kLength[v], kFrom[v] * 2.8, kFrom[v], 0.2f, 0.02, 0.15, 2});
  mix.AddNoise(0, kLength[v] * 0.6, 0.12f, 0.1, static_cast<uint32_t>(11 + v), 0.6);
  return mix.ToPcm(0.8f);
}

// Syllables of about three letters each, words apart by short gaps, the
// pitch falling a little over the line as speech does.
engine::PcmData SpokenStandIn(const std::string& text, bool female, double maxSeconds) {
  std::istringstream words(text);
  std::vector<int> syllables;
  for (std::string word; words >> word;)
    if (const int letters = Letters(word); letters > 0) syllables.push_back(std::max(1, (letters + 2) / 3));
  constexpr double kSyllable = 0.17;
  constexpr double kGap = 0.07;
  constexpr double kTail = 0.15;
  double natural = kTail;
  for (int count : syllables) natural += count * kSyllable + kGap;
  const double squeeze = natural > maxSeconds ? maxSeconds / natural : 1.0;
  ToneBuffer mix(kFrequency, std::min(natural, maxSeconds));
  const double base = female ? 210 : 115;
  double at = 0;
  int spoken = 0;
  for (int count : syllables) {
    for (int s = 0; s < count; ++s, ++spoken) {
      const double fall = 1.0 - 0.15 * at / std::max(natural * squeeze, 0.01);
      const double pitch = base * fall * (1 + 0.08 * ((spoken * 7 % 5) - 2) / 2.0);
      const double length = kSyllable * squeeze * 0.9;
      mix.Add({Wave::Triangle, at, length, pitch, pitch * 0.93, 0.5f, 0.02, 0.05});
      mix.Add({Wave::Sine, at, length, pitch * (2.6 + 0.4 * (spoken % 3)), 0, 0.18f, 0.02, 0.05});
      at += kSyllable * squeeze;
    }
    at += kGap * squeeze;
  }
  return mix.ToPcm(0.7f);
}

}  // namespace scenes::ClipSynth
