// What the registry knows of one class: its name, its registered base, and
// the fields, properties and operations bound under their game names.
// Instance members act on a live object or component; static members belong
// to the class and need no instance.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Result.h"
#include "platform/engine/Value.h"

namespace engine {

class Registry;

// A field or property. `self` is the instance (null for a static member).
struct MemberInfo {
  std::string name;
  bool isStatic = false;
  std::string (*typeName)() = nullptr;
  std::function<Value(Identity* self)> get;
  std::function<Result<void>(Identity* self, const Value& value)> set;  // empty: read-only

  bool writable() const { return static_cast<bool>(set); }
};

// One overload of an operation; overloads differ in their argument count.
struct OperationInfo {
  std::string name;
  bool isStatic = false;
  std::vector<std::string (*)()> parameterTypes;
  std::string (*returnType)() = nullptr;  // null: returns nothing
  // Arguments are converted to the parameter types; a wrong count or type
  // is a failure, never a call.
  std::function<Result<Value>(Identity* self, const std::vector<Value>& args)> call;

  size_t arity() const { return parameterTypes.size(); }
  // "StartTimer(int, float)"
  std::string Signature() const;
};

class ClassInfo {
 public:
  // True when the thing's dynamic type is this class or derives from it.
  using InstanceTest = bool (*)(const Identity*);

  ClassInfo(const Registry& registry, std::string name, std::type_index type, std::optional<std::type_index> base,
            InstanceTest instanceTest, bool isComponent);

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  // The registered base class, or null.
  const ClassInfo* base() const;
  // Component classes have live instances in scenes; plain classes only statics.
  bool isComponent() const { return isComponent_; }
  bool IsInstance(const Identity* thing) const { return instanceTest_ && thing && instanceTest_(thing); }
  bool IsSameOrDerivedFrom(const ClassInfo& other) const;
  // Number of registered bases above this class.
  int Depth() const;

  // Own members first, then the bases'.
  const MemberInfo* FindMember(std::string_view name) const;
  // The overload taking `arity` arguments, nearest class first.
  const OperationInfo* FindOperation(std::string_view name, size_t arity) const;
  // Every overload of the name, from this class and its bases.
  std::vector<const OperationInfo*> FindOverloads(std::string_view name) const;

  // This class's own bindings, in binding order (bases not included).
  const std::vector<MemberInfo>& members() const { return members_; }
  const std::vector<OperationInfo>& operations() const { return operations_; }

  // Binding again under a name already bound replaces the earlier binding
  // (for operations: same name and argument count), so binding is idempotent.
  void AddMember(MemberInfo member);
  void AddOperation(OperationInfo operation);

 private:
  friend class Registry;

  const Registry& registry_;
  std::string name_;
  std::type_index type_;
  std::optional<std::type_index> baseType_;
  InstanceTest instanceTest_;
  bool isComponent_;
  std::vector<MemberInfo> members_;
  std::vector<OperationInfo> operations_;
};

}  // namespace engine
