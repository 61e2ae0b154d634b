// A sound of the manager in reflection: it reads as its id (none when there
// is no such sound), and an id finds it again, so scenarios and scenes reach
// an Audio by the id its play operation returned.
#pragma once

#include "audio/Audio.h"
#include "audio/SoundManager.h"
#include "platform/engine/ValueTraits.h"

namespace engine {

template <>
struct ValueTraits<TovikTools::SoundManager::Audio*> {
  using Audio = TovikTools::SoundManager::Audio;
  static Value ToValue(const Audio* audio) { return audio ? Value(audio->audioID) : Value(); }
  static Result<Audio*> FromValue(const Value& v) {
    if (v.IsNone() || (v.kind() == Value::Kind::String && v.AsString() == "none")) return static_cast<Audio*>(nullptr);
    auto id = ValueTraits<int>::FromValue(v);
    if (!id) return Failure{"expects an Audio id, got " + v.Describe()};
    return TovikTools::SoundManager::SoundManager::GetAudio(id.value());
  }
  static std::string TypeName() { return "Audio"; }
};

}  // namespace engine
