#include "platform/engine/TomlNesting.h"

#include <vector>

namespace engine {

namespace {

// One pass over the text, tracking only what decides table depth: which keys
// are being read, under which header, inside which inline tables.
class NestingScanner {
 public:
  NestingScanner(std::string_view text, std::size_t limit) : text_(text), limit_(limit) {}

  std::optional<TomlNesting> Run() {
    while (pos_ < text_.size() && !found_) Step(text_[pos_]);
    return found_;
  }

 private:
  enum class Context { Key, Value, AfterHeader };
  struct Open {
    char bracket;       // '{' or '['
    std::size_t depth;  // depth of the key whose value it is
  };

  void Step(char c) {
    if (c == '"' || c == '\'') return SkipString(c);
    if (c == '#') return SkipComment();
    ++pos_;
    if (c == '\n') return NewLine();
    if (context_ == Context::Key) return KeyChar(c);
    if (context_ == Context::Value) ValueChar(c);
  }

  void KeyChar(char c) {
    if (c == '.') {
      ++parts_;
    } else if (c == '[' && open_.empty()) {
      inHeader_ = true;
      parts_ = 1;
    } else if (c == ']' && inHeader_) {
      headerDepth_ = parts_;
      Record(headerDepth_);
      context_ = Context::AfterHeader;
    } else if (c == '=') {
      keyDepth_ = base_ + parts_;
      Record(keyDepth_);
      context_ = Context::Value;
    } else if (c == '}') {
      Close();
    }
  }

  void ValueChar(char c) {
    if (c == '{' || c == '[') {
      open_.push_back({c, keyDepth_});
      if (c == '{') StartKey(keyDepth_);
    } else if (c == '}' || c == ']') {
      Close();
    } else if (c == ',' && !open_.empty() && open_.back().bracket == '{') {
      StartKey(open_.back().depth);
    }
  }

  void StartKey(std::size_t base) {
    context_ = Context::Key;
    base_ = base;
    parts_ = 1;
  }

  void Close() {
    if (open_.empty()) return;
    keyDepth_ = open_.back().depth;
    open_.pop_back();
    context_ = Context::Value;
  }

  void NewLine() {
    ++line_;
    if (!open_.empty()) return;  // a multi-line array goes on
    inHeader_ = false;
    StartKey(headerDepth_);
  }

  void SkipComment() {
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
  }

  void SkipString(char quote) {
    const bool multiLine = TripleAt(quote);
    pos_ += multiLine ? 3 : 1;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\\' && quote == '"') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++line_;
        pos_ += 2;
        continue;
      }
      if (c == '\n') {
        if (!multiLine) return;  // unterminated; the parser says so
        ++line_;
      }
      if (c == quote && (!multiLine || TripleAt(quote))) {
        pos_ += multiLine ? 3 : 1;
        return;
      }
      ++pos_;
    }
  }

  bool TripleAt(char quote) const {
    return text_.size() - pos_ >= 3 && text_[pos_] == quote && text_[pos_ + 1] == quote && text_[pos_ + 2] == quote;
  }

  void Record(std::size_t depth) {
    if (depth > limit_) found_ = TomlNesting{depth, line_};
  }

  std::string_view text_;
  std::size_t limit_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  Context context_ = Context::Key;
  bool inHeader_ = false;
  std::size_t headerDepth_ = 0;  // depth of the table the last [header] opened
  std::size_t base_ = 0;         // depth of the table the key being read lives in
  std::size_t parts_ = 1;        // dotted parts of the key being read
  std::size_t keyDepth_ = 0;     // depth of the key the current value belongs to
  std::vector<Open> open_;       // brackets of the value being read
  std::optional<TomlNesting> found_;
};

}  // namespace

std::optional<TomlNesting> FirstTomlKeyDeeperThan(std::string_view text, std::size_t limit) {
  return NestingScanner(text, limit).Run();
}

}  // namespace engine
