/*
 * Answers name and ancestry queries for one bound class by climbing from it through its registered
 * bases. Each step calls base(), which looks the base's type up in the registry instead of
 * following a stored pointer. The Find functions scan a class's own bindings before moving up, so
 * a derived binding hides a base one. The Add functions fill the lists these walks read, keeping
 * one entry per key.
 */
#include "platform/engine/ClassInfo.h"

#include "platform/engine/Registry.h"

namespace engine {

namespace {
// A class registered as its own base (a binding mistake) must not loop.
constexpr int kMaxDepth = 64;
}  // namespace

std::string OperationInfo::Signature() const {
  std::string text = name + "(";
  for (size_t i = 0; i < parameterTypes.size(); ++i) text += (i ? ", " : "") + parameterTypes[i]();
  return text + ")";
}

ClassInfo::ClassInfo(const Registry& registry, std::string name, std::type_index type,
                     std::optional<std::type_index> base, InstanceTest instanceTest, bool isComponent)
    : registry_(registry),
      name_(std::move(name)),
      type_(type),
      baseType_(base),
      instanceTest_(instanceTest),
      isComponent_(isComponent) {}

const ClassInfo* ClassInfo::base() const {
  // A class without a base, or one naming itself, ends the chain here.
  if (!baseType_ || *baseType_ == type_) return nullptr;
  return registry_.FindClass(*baseType_);
}

bool ClassInfo::IsSameOrDerivedFrom(const ClassInfo& other) const {
  // The cap ends longer loops that base() cannot spot, such as A to B to A, after 64 classes.
  int depth = 0;
  for (const ClassInfo* c = this; c && depth < kMaxDepth; c = c->base(), ++depth)
    if (c == &other) return true;
  return false;
}

int ClassInfo::Depth() const {
  int depth = 0;
  for (const ClassInfo* c = base(); c && depth < kMaxDepth; c = c->base()) ++depth;
  return depth;
}

const MemberInfo* ClassInfo::FindMember(std::string_view name) const {
  int depth = 0;
  for (const ClassInfo* c = this; c && depth < kMaxDepth; c = c->base(), ++depth)
    for (const auto& member : c->members_)
      if (member.name == name) return &member;
  return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view name, size_t arity) const {
  int depth = 0;
  for (const ClassInfo* c = this; c && depth < kMaxDepth; c = c->base(), ++depth)
    for (const auto& operation : c->operations_)
      if (operation.name == name && operation.arity() == arity) return &operation;
  return nullptr;
}

// Hidden overloads are kept: if this class and its base both bind the same name with two
// arguments, both are returned, this class's first.
std::vector<const OperationInfo*> ClassInfo::FindOverloads(std::string_view name) const {
  std::vector<const OperationInfo*> found;
  int depth = 0;
  for (const ClassInfo* c = this; c && depth < kMaxDepth; c = c->base(), ++depth)
    for (const auto& operation : c->operations_)
      if (operation.name == name) found.push_back(&operation);
  return found;
}

void ClassInfo::AddMember(MemberInfo member) {
  for (auto& existing : members_)
    if (existing.name == member.name) {
      // Overwriting in place keeps the binding order, and a pointer handed out by FindMember now
      // shows the new binding.
      existing = std::move(member);
      return;
    }
  // Growing the vector may move its elements, so pointers from earlier FindMember calls must not
  // be kept across this.
  members_.push_back(std::move(member));
}

void ClassInfo::AddOperation(OperationInfo operation) {
  for (auto& existing : operations_)
    if (existing.name == operation.name && existing.arity() == operation.arity()) {
      existing = std::move(operation);
      return;
    }
  operations_.push_back(std::move(operation));
}

}  // namespace engine
