// The analytics events file, line by line: an event made of the input's
// bytes is written as a JSON line, and a real JSON parser must read that one
// line back as the same event.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/EventJson.h"
#include "platform/analytics/JsonText.h"

namespace {

// Hands out the input piece by piece; once it runs dry, zeros and "".
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return size_ == 0; }
  uint8_t Byte() { return Take(1) ? data_[-1] : 0; }
  template <class T>
  T Number() {
    T value{};
    const size_t n = std::min(sizeof value, size_);
    std::memcpy(&value, data_, n);
    Take(n);
    return value;
  }
  std::string Text() {
    const size_t n = std::min<size_t>(Byte(), size_);
    std::string text(reinterpret_cast<const char*>(data_), n);
    Take(n);
    return text;
  }

 private:
  bool Take(size_t n) {
    if (n > size_) return false;
    data_ += n;
    size_ -= n;
    return true;
  }
  const uint8_t* data_;
  size_t size_;
};

bool ValidUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "round trip broke: %s\n", what);
  std::abort();
}

// A text as the events file holds it, read back by the parser.
std::string ReadBack(const std::string& text) {
  std::string literal;
  engine::json::AppendString(literal, text);
  const nlohmann::json read = nlohmann::json::parse(literal, nullptr, false);
  Require(read.is_string(), "a string literal parses");
  return read.get<std::string>();
}

void RequireText(const nlohmann::json& read, const std::string& written, const char* what) {
  Require(read.is_string(), what);
  if (ValidUtf8(written)) Require(read.get<std::string>() == written, what);
}

void RequireValue(const nlohmann::json& read, const engine::AnalyticsParameter::Value& written) {
  if (const auto* text = std::get_if<std::string>(&written)) {
    RequireText(read, *text, "string parameter");
  } else if (const auto* integer = std::get_if<int64_t>(&written)) {
    Require(read.is_number_integer() && read.get<int64_t>() == *integer, "integer parameter");
  } else {
    const double number = std::get<double>(written);
    if (!std::isfinite(number)) return Require(read.is_null(), "non-finite number as null");
    Require(read.is_number_float() && read.get<double>() == number, "float parameter");
  }
}

engine::AnalyticsEvent MakeEvent(Bytes& in) {
  engine::AnalyticsEvent event;
  event.time = in.Number<double>();
  event.name = in.Text();
  event.userId = in.Text();
  while (!in.Empty()) {
    std::string name = in.Text();
    switch (in.Byte() % 3) {
      case 0: event.parameters.emplace_back(std::move(name), in.Text()); break;
      case 1: event.parameters.emplace_back(std::move(name), in.Number<int64_t>()); break;
      default: event.parameters.emplace_back(std::move(name), in.Number<double>()); break;
    }
  }
  return event;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  const engine::AnalyticsEvent event = MakeEvent(in);
  const std::string line = engine::EventToJsonLine(event);
  Require(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos, "one line");
  const nlohmann::json read = nlohmann::json::parse(line, nullptr, false);
  Require(!read.is_discarded() && read.is_object(), "the line parses as an object");
  Require(read.size() == 4, "four fields");
  Require(read.at("time").is_string(), "time");
  RequireText(read.at("name"), event.name, "name");
  if (event.userId.empty()) {
    Require(read.at("user_id").is_null(), "no user id is null");
  } else {
    RequireText(read.at("user_id"), event.userId, "user id");
  }
  // Parameter names may repeat (bytes that are not UTF-8 read back as
  // U+FFFD, so different names too); the parser keeps the last of each.
  const nlohmann::json& parameters = read.at("parameters");
  Require(parameters.is_object(), "parameters");
  std::vector<std::string> keys;
  for (const auto& parameter : event.parameters) keys.push_back(ReadBack(parameter.name));
  for (size_t i = 0; i < keys.size(); ++i) {
    if (std::find(keys.begin() + static_cast<std::ptrdiff_t>(i) + 1, keys.end(), keys[i]) != keys.end()) continue;
    Require(parameters.contains(keys[i]), "every parameter");
    RequireValue(parameters.at(keys[i]), event.parameters[i].value);
  }
  return 0;
}
