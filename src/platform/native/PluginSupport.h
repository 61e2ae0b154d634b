#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/native/JavaValue.h"
#include "platform/native/NativeClass.h"

namespace engine::native {

// The arguments a method body gets have the types of its signature already
// (the registry matched them); these read them by position.
inline const std::string& StringArg(const JavaArgs& args, size_t i) { return std::get<std::string>(args.at(i)); }
inline int32_t IntArg(const JavaArgs& args, size_t i) { return std::get<int32_t>(args.at(i)); }
inline int64_t LongArg(const JavaArgs& args, size_t i) { return std::get<int64_t>(args.at(i)); }
// A String passed where an Object is taken reads as no object handle.
inline JavaObject ObjectArg(const JavaArgs& args, size_t i) {
  const auto* object = std::get_if<JavaObject>(&args.at(i));
  return object ? *object : JavaObject{};
}

// Adds the static getInstance(Object) of a plug-in class: one object made by
// `make`, the same one for as long as anyone holds it. The class holds it
// only weakly, since the object holds its class.
using MakeObject = std::function<std::shared_ptr<NativeObject>(std::shared_ptr<const NativeClass> type)>;
void AddGetInstance(const std::shared_ptr<NativeClass>& type, MakeObject make);

}  // namespace engine::native
