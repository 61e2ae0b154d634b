/*
 * Cuts one scenario line into tokens in a single pass, with separate branches for words and quoted
 * strings. An unclosed quote sets the error, and only the tokens finished before it are returned.
 */
#include "app/ScenarioLexer.h"

namespace app {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

LexResult LexScenarioLine(std::string_view line) {
  LexResult result;
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    Token token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash escapes only a quote or another backslash. Before other characters it stays
        // in the text, so "a\n" holds three characters.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          token.text += line[i++];
          continue;
        }
        token.text += c;
      }
      if (!closed) {
        result.error = "unterminated quoted string";
        return result;
      }
    } else {
      // '#' inside a word is part of it (TYPE#N); only a word starting with it is a comment.
      while (i < line.size() && !IsBlank(line[i])) token.text += line[i++];
    }
    result.tokens.push_back(std::move(token));
  }
  return result;
}

}  // namespace app
