/*
 * Draws fields as table rows, choosing a widget by what DrawValue finds in the field. Edits from
 * the widgets all meet in Apply, which calls the caller's commit and keeps its outcome for Draw to
 * return and show. One object may draw several tables in a frame, so Draw first sets drawing_ and
 * clears written_, and the error remembers which table it came from.
 */
#include "platform/render/gpu/DevFieldTable.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace engine {

namespace {

const ImVec4 kErrorColour{1.0f, 0.45f, 0.4f, 1.0f};
const ImVec4 kStaticColour{0.6f, 0.8f, 1.0f, 1.0f};

}  // namespace

bool DevFieldTable::Draw(const char* id, const std::vector<DevField>& fields, const Commit& commit) {
  constexpr ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_Resizable |
                                    ImGuiTableFlags_SizingStretchProp;
  // The id is hashed with ImGui's current ID stack, so "fields" drawn under two components gives
  // two ids.
  drawing_ = ImGui::GetID(id);
  written_ = false;
  if (fields.empty() || !ImGui::BeginTable(id, typeColumn_ ? 3 : 2, flags)) return false;
  ImGui::TableSetupColumn("field", ImGuiTableColumnFlags_WidthStretch, 0.4f);
  ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch, 0.4f);
  if (typeColumn_) ImGui::TableSetupColumn("type", ImGuiTableColumnFlags_WidthStretch, 0.2f);
  for (const DevField& field : fields) {
    // Widgets in the rows share the label "##value"; the field's name on the ID stack tells them
    // apart.
    ImGui::PushID(field.name.c_str());
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    if (field.isStatic)
      ImGui::TextColored(kStaticColour, "%s", field.name.c_str());
    else
      ImGui::TextUnformatted(field.name.c_str());
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("bound by %s", field.owner.c_str());
    ImGui::TableNextColumn();
    DrawValue(field, commit);
    if (typeColumn_) {
      ImGui::TableNextColumn();
      ImGui::TextDisabled("%s", field.type.c_str());
    }
    ImGui::PopID();
  }
  ImGui::EndTable();
  if (!error_.empty() && errorTable_ == drawing_) ImGui::TextColored(kErrorColour, "%s", error_.c_str());
  return written_;
}

void DevFieldTable::DrawValue(const DevField& field, const Commit& commit) {
  // The order matters: a failed read shows its text before the value is looked at, and arrays are
  // listed read-only even when the field is editable.
  if (field.readFailed) {
    ImGui::TextColored(kErrorColour, "%s", field.text.c_str());
  } else if (field.IsArray()) {
    DrawArray(field);
  } else if (!field.editable) {
    ImGui::TextUnformatted(field.text.c_str());
  } else if (field.type == "bool") {
    bool on = field.value.AsBool();
    if (ImGui::Checkbox("##value", &on)) Apply(field, Value(on), commit);
  } else if (field.enumType) {
    DrawEnum(field, commit);
  } else {
    DrawTextBox(field, commit);
  }
}

void DevFieldTable::DrawEnum(const DevField& field, const Commit& commit) {
  ImGui::SetNextItemWidth(-FLT_MIN);
  if (!ImGui::BeginCombo("##value", field.text.c_str())) return;
  for (const auto& [member, number] : field.enumType->members()) {
    const bool current = field.value.AsInt() == number;
    // Commits the member's name, not its number. Two members of one number both count as current,
    // so picking either changes nothing.
    if (ImGui::Selectable(member.c_str(), current) && !current) Apply(field, Value(member), commit);
  }
  ImGui::EndCombo();
}

void DevFieldTable::DrawTextBox(const DevField& field, const Commit& commit) {
  // Same label and ID stack as the InputText below, so this is the id that box will have. The box
  // being edited uses buffer_; the others reload scratch_ from the field.
  const ImGuiID id = ImGui::GetID("##value");
  std::string* text = &buffer_;
  if (editing_ != id) {
    scratch_ = field.text;
    text = &scratch_;
  }
  ImGui::SetNextItemWidth(-FLT_MIN);
  const bool entered = ImGui::InputText("##value", text, ImGuiInputTextFlags_EnterReturnsTrue);
  if (ImGui::IsItemActivated()) {
    editing_ = id;
    buffer_ = field.text;
  }
  // Enter commits at once; leaving the box after typing commits on the next
  // frame, when ImGui reports the box let go.
  const bool leftAfterEdit = editing_ == id && ImGui::IsItemDeactivatedAfterEdit();
  if (entered || leftAfterEdit) Apply(field, Value(*text), commit);
  if (entered || (editing_ == id && ImGui::IsItemDeactivated())) editing_ = 0;
}

void DevFieldTable::DrawArray(const DevField& field) {
  if (!ImGui::TreeNodeEx("##items", ImGuiTreeNodeFlags_SpanAvailWidth, "%s", field.text.c_str())) return;
  int index = 0;
  for (const std::string& element : field.ElementTexts()) ImGui::Text("[%d] %s", index++, element.c_str());
  // Fewer texts than elements means the listing was cut short.
  if (static_cast<size_t>(index) < field.value.AsArray().size()) ImGui::TextDisabled("...");
  ImGui::TreePop();
}

void DevFieldTable::Apply(const DevField& field, const Value& value, const Commit& commit) {
  auto written = commit(field, value);
  // A success wipes an earlier error, also one from another table of this object.
  error_ = written ? "" : written.error();
  written_ = written_ || written.ok();
  errorTable_ = drawing_;
}

}  // namespace engine
