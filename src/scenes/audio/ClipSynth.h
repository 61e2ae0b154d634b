// The game's music and effects, made in code: two music loops, the click,
// the level-complete jingle, the typing blip, the riders' cries, the bike's
// engine, squeal, crash and horn, and a
// babbled stand-in for any spoken line when no speech synthesiser made it.
// Every clip is the same on every run (noise is seeded).
#pragma once

#include <string>

#include "platform/audio/Pcm.h"

namespace scenes::ClipSynth {

inline constexpr int kFrequency = 22050;

// Whole bars, so they loop without a seam.
engine::PcmData MenuMusic();
engine::PcmData GameplayMusic();

engine::PcmData ButtonClick();
engine::PcmData LevelComplete();
engine::PcmData TypingBlip();
// The bike. The engine and the squeal loop without a seam (whole cycles of
// every tone in the clip); the engine sits at idle, its player raises the pitch.
engine::PcmData EngineLoop();
engine::PcmData TyreSqueal();
engine::PcmData CrashThump();
engine::PcmData Horn();

// variant 0, 1, 2: three different cries.
engine::PcmData DeathCry(int variant);

// A voice-like babble as long as the line would take to say (capped at
// maxSeconds), lower for a male voice.
engine::PcmData SpokenStandIn(const std::string& text, bool female, double maxSeconds);

}  // namespace scenes::ClipSynth
