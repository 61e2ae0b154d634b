// Reflected fields drawn as a table (field, value, type) inside the dev
// overlay's ImGui frame. Editable bools are check boxes, enums choosers, the
// other scalars and strings text boxes committed with Enter or on leaving
// the box; each edit goes to the caller's commit, which writes it through
// the registry. The last refused edit is shown under the table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/engine/Value.h"
#include "platform/render/DevInspector.h"

namespace engine {

class DevFieldTable {
 public:
  using Commit = std::function<Result<void>(const DevField& field, const Value& value)>;

  // Without the type column where every row is of one type.
  explicit DevFieldTable(bool typeColumn = true) : typeColumn_(typeColumn) {}

  // `id` keeps apart the tables of different components and classes. True
  // when an edit was written this frame.
  bool Draw(const char* id, const std::vector<DevField>& fields, const Commit& commit);

 private:
  void DrawValue(const DevField& field, const Commit& commit);
  void DrawEnum(const DevField& field, const Commit& commit);
  void DrawTextBox(const DevField& field, const Commit& commit);
  void DrawArray(const DevField& field);
  void Apply(const DevField& field, const Value& value, const Commit& commit);

  bool typeColumn_;
  bool written_ = false;

  // The text box being typed in keeps its own text until committed, while
  // the rows around it are read afresh each frame.
  unsigned editing_ = 0;
  std::string buffer_;
  std::string scratch_;
  std::string error_;
  unsigned errorTable_ = 0;  // one object draws several tables; the error shows under its own
  unsigned drawing_ = 0;
};

}  // namespace engine
