// Sound clips in reflection: a clip reads as its name (none without one),
// and a name is looked up through Assets::Clip, so scenes and scenarios pass
// clips by name ("MenuMusic") or none.
#pragma once

#include <memory>

#include "platform/audio/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/ValueTraits.h"

namespace engine {

template <>
struct ValueTraits<std::shared_ptr<AudioClip>> {
  static Value ToValue(const std::shared_ptr<AudioClip>& clip) { return clip ? Value(clip->name()) : Value(); }
  static Result<std::shared_ptr<AudioClip>> FromValue(const Value& v) {
    if (v.IsNone()) return std::shared_ptr<AudioClip>();
    if (v.kind() != Value::Kind::String) return detail::Mismatch(TypeName(), v);
    if (v.AsString() == "none") return std::shared_ptr<AudioClip>();
    if (!Assets::HasClip(v.AsString())) return Failure{"there is no audio clip named \"" + v.AsString() + "\""};
    return Assets::Clip(v.AsString());
  }
  static std::string TypeName() { return "AudioClip"; }
};

}  // namespace engine
