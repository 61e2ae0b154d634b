/*
 * Keeps the table of bound classes and enums and answers lookups by name, by exact type or by live
 * object. Declare and DeclareEnum own each info through a unique_ptr, so the raw pointers in the
 * name and type maps stay valid while the vectors grow. A binding whose name belongs to another
 * type goes to a separate list that lookups don't search. ClassOf caches its answers for
 * unregistered types, and Declare empties that cache.
 */
#include "platform/engine/Registry.h"

#include "platform/engine/Log.h"

namespace engine {

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

ClassInfo& Registry::Declare(std::string name, std::type_index type, std::optional<std::type_index> base,
                             bool explicitBase, ClassInfo::InstanceTest instanceTest, bool isComponent) {
  // A class added now may be nearer to some unregistered type than the one cached for it, or be
  // the first match where null was cached.
  nearestClass_.clear();
  if (auto found = classesByType_.find(type); found != classesByType_.end()) {
    ClassInfo& info = *found->second;
    if (info.name() != name)
      Debug::LogError("reflection: " + info.name() + " is already registered; it keeps that name, not " + name);
    // Extending a class later (Class<T>() without a base) keeps the base it was given.
    if (explicitBase) info.baseType_ = base;
    return info;
  }
  // The name is copied here because it is still needed for the clash test and as the map key.
  auto info = std::make_unique<ClassInfo>(*this, name, type, base, instanceTest, isComponent);
  if (classesByName_.contains(name)) {
    Debug::LogError("reflection: the class name " + name + " is taken by another type; this binding is ignored");
    // The caller goes on to bind members through the returned reference, so a rejected info must
    // stay alive too.
    rejected_.push_back(std::move(info));
    return *rejected_.back();
  }
  ClassInfo& added = *info;
  classes_.push_back(std::move(info));
  classesByName_.emplace(std::move(name), &added);
  classesByType_.emplace(type, &added);
  return added;
}

EnumInfo& Registry::DeclareEnum(std::string name, std::type_index type) {
  if (auto found = enumsByType_.find(type); found != enumsByType_.end()) {
    if (found->second->name() != name)
      Debug::LogError("reflection: enum " + found->second->name() + " is already registered; it keeps that name, not " +
                      name);
    return *found->second;
  }
  auto info = std::make_unique<EnumInfo>(name, type);
  if (enumsByName_.contains(name)) {
    Debug::LogError("reflection: the enum name " + name + " is taken by another type; this binding is ignored");
    rejectedEnums_.push_back(std::move(info));
    return *rejectedEnums_.back();
  }
  EnumInfo& added = *info;
  enums_.push_back(std::move(info));
  enumsByName_.emplace(std::move(name), &added);
  enumsByType_.emplace(type, &added);
  return added;
}

const ClassInfo* Registry::FindClass(std::string_view name) const {
  auto found = classesByName_.find(name);
  return found == classesByName_.end() ? nullptr : found->second;
}

const ClassInfo* Registry::FindClass(std::type_index type) const {
  auto found = classesByType_.find(type);
  return found == classesByType_.end() ? nullptr : found->second;
}

const ClassInfo* Registry::ClassOf(const Identity* thing) const {
  if (!thing) return nullptr;
  const std::type_index type = typeid(*thing);
  if (const ClassInfo* exact = FindClass(type)) return exact;
  if (auto cached = nearestClass_.find(type); cached != nearestClass_.end()) return cached->second;
  const ClassInfo* nearest = nullptr;
  // The match with the greatest depth wins; at equal depth the one registered first stays, as the
  // comparison is strict. Without a match the result is null, and that is cached as well.
  for (const auto& info : classes_)
    if (info->IsInstance(thing) && (!nearest || info->Depth() > nearest->Depth())) nearest = info.get();
  nearestClass_.emplace(type, nearest);
  return nearest;
}

const EnumInfo* Registry::FindEnum(std::string_view name) const {
  auto found = enumsByName_.find(name);
  return found == enumsByName_.end() ? nullptr : found->second;
}

const EnumInfo* Registry::FindEnum(std::type_index type) const {
  auto found = enumsByType_.find(type);
  return found == enumsByType_.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> Registry::Classes() const {
  std::vector<const ClassInfo*> all;
  all.reserve(classes_.size());
  for (const auto& info : classes_) all.push_back(info.get());
  return all;
}

}  // namespace engine
