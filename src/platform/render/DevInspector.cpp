/*
 * Turns the bound members of an object and its components into DevField rows, and passes edits
 * back through the registry. The reading methods differ in which members and base classes they
 * walk; each then gives the member and its read result to Row, which decides text, enum type and
 * editability. Rows hold what was read at call time, so a caller asks again to see a change.
 * Queries on the selection return empty lists once the object is destroyed, while static fields
 * and edits need no selection.
 */
#include "platform/render/DevInspector.h"

#include <algorithm>
#include <set>

#include "platform/engine/Reflection.h"

namespace engine {

namespace {

bool EditableType(const std::string& type, const EnumInfo* enumType) {
  static const std::set<std::string, std::less<>> scalars = {"bool", "int", "float", "double", "string"};
  return enumType != nullptr || scalars.contains(type);
}

// An array is shown by its length, such as "1 item" or "3 items"; an array nested in another is
// shown the same way by ElementTexts.
std::string Shown(const Value& value) {
  if (value.kind() == Value::Kind::Array) {
    const size_t count = value.AsArray().size();
    return std::to_string(count) + (count == 1 ? " item" : " items");
  }
  return value.ToText();
}

// A failed read still gives a row: its value stays empty, its text is the error, and it cannot be
// edited.
DevField Row(const ClassInfo& owner, const MemberInfo& member, Result<Value> read) {
  DevField field;
  field.name = member.name;
  field.owner = owner.name();
  field.type = member.typeName ? member.typeName() : "value";
  field.isStatic = member.isStatic;
  if (read) {
    field.value = std::move(read).value();
    field.text = Shown(field.value);
  } else {
    field.readFailed = true;
    field.text = read.error();
  }
  // A value read as an enum brings its type along; otherwise the declared type name is looked up,
  // so a failed read can still find its enum.
  field.enumType =
      field.value.kind() == Value::Kind::Enum ? field.value.AsEnum().type : Registry::Instance().FindEnum(field.type);
  field.editable = member.writable() && !field.readFailed && EditableType(field.type, field.enumType);
  return field;
}

}  // namespace

std::vector<std::string> DevField::ElementTexts(size_t limit) const {
  std::vector<std::string> texts;
  if (!IsArray()) return texts;
  const auto& items = value.AsArray();
  // An array of 100 with a limit of 64 gives the first 64 texts.
  for (size_t i = 0; i < items.size() && i < limit; ++i) texts.push_back(Shown(items[i]));
  return texts;
}

GameObject* DevInspector::selected() const {
  GameObject* object = selected_.get();
  return object && !object->IsDestroyed() ? object : nullptr;
}

std::vector<DevField> DevInspector::SelectedObjectFields() const {
  std::vector<DevField> fields;
  GameObject* object = selected();
  const ClassInfo* info = Registry::Instance().FindClass<GameObject>();
  if (!object || !info) return fields;
  for (const MemberInfo& member : info->members())
    if (!member.isStatic) fields.push_back(Row(*info, member, GetMember(Value(object), member.name)));
  return fields;
}

std::vector<DevComponentView> DevInspector::SelectedComponents() const {
  std::vector<DevComponentView> views;
  GameObject* object = selected();
  if (!object) return views;
  for (Component* component : object->GetComponents<Component>()) {
    const ClassInfo* info = Registry::Instance().ClassOf(component);
    // A component with no registered class keeps its place with an empty name and no fields, as
    // InstanceFields then has nothing to walk.
    views.push_back(
        {Ref<Component>(component), info ? info->name() : "", component->enabled(), InstanceFields(*component)});
  }
  return views;
}

std::vector<DevClassView> DevInspector::SelectedClasses() const {
  std::vector<DevClassView> views;
  GameObject* object = selected();
  if (!object) return views;
  std::set<const ClassInfo*> seen;
  for (Component* component : object->GetComponents<Component>())
    for (const ClassInfo* info = Registry::Instance().ClassOf(component); info; info = info->base()) {
      // Two components may share a class or a base, and the set keeps the later one from listing
      // it twice.
      if (!seen.insert(info).second) continue;
      auto fields = StaticFields(*info);
      if (!fields.empty()) views.push_back({info->name(), std::move(fields)});
    }
  return views;
}

std::vector<DevField> DevInspector::InstanceFields(Component& component) {
  std::vector<DevField> fields;
  std::set<std::string, std::less<>> seen;
  const Value self(&component);
  for (const ClassInfo* info = Registry::Instance().ClassOf(&component); info; info = info->base())
    for (const MemberInfo& member : info->members()) {
      // The walk goes from derived to base, so the first use of a name wins. Static members are
      // skipped before the insert, so they do not hide a base's instance field of the same name.
      if (member.isStatic || !seen.insert(member.name).second) continue;
      fields.push_back(Row(*info, member, GetMember(self, member.name)));
    }
  return fields;
}

std::vector<DevField> DevInspector::StaticFields(const ClassInfo& info) {
  std::vector<DevField> fields;
  for (const MemberInfo& member : info.members())
    if (member.isStatic) fields.push_back(Row(info, member, GetStatic(info.name(), member.name)));
  return fields;
}

Result<void> DevInspector::Edit(Component& component, std::string_view field, const Value& value) {
  const ClassInfo* info = Registry::Instance().ClassOf(&component);
  const MemberInfo* member = info ? info->FindMember(field) : nullptr;
  // SetMember would fall through to the object and its other components;
  // the panel edits this component's own field only.
  if (!member || member->isStatic)
    return Failure{(info ? info->name() : std::string("the component")) + " has no field \"" + std::string(field) +
                   "\""};
  return SetMember(Value(&component), field, value);
}

// The name is checked against the GameObject binding first, so an unknown or static one returns a
// Failure without reaching SetMember.
Result<void> DevInspector::EditObject(GameObject& object, std::string_view field, const Value& value) {
  const ClassInfo* info = Registry::Instance().FindClass<GameObject>();
  const MemberInfo* member = info ? info->FindMember(field) : nullptr;
  if (!member || member->isStatic) return Failure{"an object has no field \"" + std::string(field) + "\""};
  return SetMember(Value(&object), field, value);
}

// No lookup is done here; an unknown class or field is left for SetStatic to report through its
// Result.
Result<void> DevInspector::EditStatic(std::string_view className, std::string_view field, const Value& value) {
  return SetStatic(className, field, value);
}

}  // namespace engine
