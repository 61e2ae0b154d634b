#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/JavaValue.h"

namespace engine::native {

class NativeClass;

// An object of a native class. A plug-in's objects derive from it to keep
// their state; the class's method bodies reach it through `self`.
class NativeObject {
 public:
  explicit NativeObject(std::shared_ptr<const NativeClass> type) : type_(std::move(type)) {}
  virtual ~NativeObject() = default;
  NativeObject(const NativeObject&) = delete;
  NativeObject& operator=(const NativeObject&) = delete;

  const NativeClass& Class() const { return *type_; }

 private:
  std::shared_ptr<const NativeClass> type_;
};

// One method: its parameter and result types and its body. Statics get a
// null `self`.
struct NativeMethod {
  using Body = std::function<JavaValue(NativeObject* self, const JavaArgs& args)>;

  std::vector<JavaType> parameters;
  JavaType result = JavaType::Void;
  Body body;
};

// A class as the plug-in defines it: static methods, static fields and the
// methods of its objects, found by name and argument types (several may
// share a name). Built once, then only read.
class NativeClass {
 public:
  explicit NativeClass(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  NativeClass& AddStatic(std::string name, NativeMethod method);
  NativeClass& AddMethod(std::string name, NativeMethod method);
  NativeClass& AddStaticField(std::string name, std::function<JavaValue()> read);

  // Null when no method of that name takes these argument types.
  const NativeMethod* FindStatic(std::string_view name, const JavaArgs& args) const;
  const NativeMethod* FindMethod(std::string_view name, const JavaArgs& args) const;
  const std::function<JavaValue()>* FindStaticField(std::string_view name) const;

 private:
  using Methods = std::multimap<std::string, NativeMethod, std::less<>>;
  static const NativeMethod* Find(const Methods& methods, std::string_view name, const JavaArgs& args);

  std::string name_;
  Methods statics_;
  Methods methods_;
  std::map<std::string, std::function<JavaValue()>, std::less<>> staticFields_;
};

}  // namespace engine::native
