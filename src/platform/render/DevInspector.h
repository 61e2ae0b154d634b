// What the dev overlay's inspector shows of the selected object, read through
// the reflection registry and kept free of ImGui and GL so it runs headless:
// every component with its bound fields and properties, the class-wide
// fields of their classes, and edits written back through the registry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ClassInfo.h"
#include "platform/engine/EnumInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Result.h"
#include "platform/engine/Value.h"

namespace engine {

// One bound field or property, as read just now.
struct DevField {
  std::string name;
  std::string owner;  // the class that binds it (a base's name for inherited ones)
  std::string type;   // "int", "string", an enum's or a component class's name
  Value value;        // none when the read failed
  std::string text;   // the value as shown, or why it could not be read
  bool readFailed = false;
  bool isStatic = false;
  // Writable and of a kind edited in place: bool, int, float, double, string or enum.
  bool editable = false;
  const EnumInfo* enumType = nullptr;  // an enum field's members, for a chooser

  bool IsArray() const { return value.kind() == Value::Kind::Array; }
  // Each element's text, for an array (at most `limit` of them).
  std::vector<std::string> ElementTexts(size_t limit = 64) const;
};

struct DevComponentView {
  Ref<Component> component;
  std::string className;  // empty for a component whose class is not registered
  bool enabled = true;
  std::vector<DevField> fields;  // the class's own first, then each base's
};

struct DevClassView {
  std::string className;
  std::vector<DevField> fields;
};

class DevInspector {
 public:
  // The object the panels show; none once it is destroyed.
  void Select(GameObject* object) { selected_ = object; }
  GameObject* selected() const;

  // The selected object's own bound fields (name, tag, activeSelf ...).
  std::vector<DevField> SelectedObjectFields() const;
  std::vector<DevComponentView> SelectedComponents() const;
  // The class-wide fields of the selected components' classes and their
  // bases, each class once, in the order the components first name them.
  std::vector<DevClassView> SelectedClasses() const;

  // A component's instance fields, its class's first, then each base's (a
  // name a derived class binds again is shown once, as the derived one).
  static std::vector<DevField> InstanceFields(Component& component);
  // The class-wide fields this class binds itself (bases not included).
  static std::vector<DevField> StaticFields(const ClassInfo& info);
  // Written through the registry's setter, the value converted to the
  // field's type (text is parsed: "4", "0.5", "true", an enum member name).
  static Result<void> Edit(Component& component, std::string_view field, const Value& value);
  static Result<void> EditObject(GameObject& object, std::string_view field, const Value& value);
  static Result<void> EditStatic(std::string_view className, std::string_view field, const Value& value);

 private:
  Ref<GameObject> selected_;
};

}  // namespace engine
