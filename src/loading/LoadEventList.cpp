/*
 * Keeps callbacks under tokens that count up from 1 and are not reused after Remove or Clear, so
 * an old token cannot match a newer callback.
 */
#include "loading/LoadEventList.h"

#include <algorithm>

int LoadEventList::Add(LoadEvent callback) {
  const int token = nextToken_++;
  entries_.emplace_back(token, std::move(callback));
  return token;
}

void LoadEventList::Remove(int token) {
  std::erase_if(entries_, [token](const auto& entry) { return entry.first == token; });
}

void LoadEventList::Raise() const {
  const auto snapshot = entries_;  // a callback may subscribe, unsubscribe or clear
  for (const auto& [token, callback] : snapshot)
    if (callback) callback();
}
