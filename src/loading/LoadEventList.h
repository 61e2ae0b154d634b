// A list of argument-less callbacks raised in the order they were added;
// the loader's three notification lists are each one of these.
#pragma once

#include <functional>
#include <utility>
#include <vector>

class LoadEventList {
 public:
  using LoadEvent = std::function<void()>;

  // Returns a token for Remove.
  int Add(LoadEvent callback);
  void Remove(int token);
  // Calls every callback once; callbacks added or removed meanwhile take
  // effect from the next raise.
  void Raise() const;
  void Clear() { entries_.clear(); }
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  std::vector<std::pair<int, LoadEvent>> entries_;
  int nextToken_ = 1;
};
