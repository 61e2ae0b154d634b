/*
 * Cuts the feed at its opening markers and sorts the pieces into keys and values by the closing
 * marker each one holds. The two lists are then paired by position alone, so a value that is
 * skipped shifts all later pairs.
 */
#include "promo/FeedParser.h"

#include <array>
#include <vector>

namespace promo {

namespace {

constexpr std::array<std::string_view, 3> kOpeners = {"<key>", "<string>", "<integer>"};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The marker must not be empty, or the search would never move on.
std::string RemoveAll(std::string_view text, std::string_view marker) {
  std::string kept;
  for (size_t at = 0;;) {
    const size_t found = text.find(marker, at);
    // When nothing more is found the count is huge, and substr cuts it to the rest of the text.
    kept.append(text.substr(at, found - at));
    if (found == std::string_view::npos) return kept;
    at = found + marker.size();
  }
}

// The text cut at every opening marker; empty pieces are kept.
std::vector<std::string_view> Pieces(std::string_view text) {
  // "<key>A</key> <string>YES</string>" gives an empty piece, "A</key> " and "YES</string>".
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at = 0; at < text.size();) {
    size_t cut = 0;
    for (std::string_view opener : kOpeners)
      if (text.substr(at, opener.size()) == opener) cut = opener.size();
    if (cut == 0) {
      ++at;
      continue;
    }
    pieces.push_back(text.substr(start, at - start));
    at += cut;
    start = at;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

void ReadValue(std::string_view piece, std::vector<std::string>& values) {
  std::string_view closing;
  if (piece.find("</string>") != std::string_view::npos)
    closing = "</string>";
  else if (piece.find("</integer>") != std::string_view::npos)
    closing = "</integer>";
  else
    return;
  // The last value is followed by more closing markers, so it is cut at the first "</":
  // "YES</string> </dict>" gives "YES". A piece that begins with "</" adds no value.
  if (piece.find("</dict>") != std::string_view::npos) {
    const size_t end = piece.find("</");
    if (end != 0) values.push_back(Trim(piece.substr(0, end)));
    return;
  }
  values.push_back(Trim(RemoveAll(piece, closing)));
}

}  // namespace

engine::Result<FeedDictionary> manipulateXMLString(std::string_view xmlFile) {
  std::vector<std::string> keys;
  std::vector<std::string> values;
  for (std::string_view piece : Pieces(xmlFile)) {
    if (piece.find("</key>") != std::string_view::npos) keys.push_back(Trim(RemoveAll(piece, "</key>")));
    ReadValue(piece, values);
  }
  FeedDictionary dictionary;
  for (size_t k = 0; k < keys.size(); ++k) {
    if (k >= values.size()) return engine::Failure{"the feed's key \"" + keys[k] + "\" has no value"};
    // emplace leaves an existing key as it is and reports false, which makes the whole feed fail.
    if (!dictionary.emplace(keys[k], values[k]).second)
      return engine::Failure{"the feed repeats the key \"" + keys[k] + "\""};
  }
  return dictionary;
}

}  // namespace promo
