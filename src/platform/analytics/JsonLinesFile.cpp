#include "platform/analytics/JsonLinesFile.h"

#include <string>

#include "platform/engine/Log.h"

namespace engine {

JsonLinesFile::~JsonLinesFile() { Close(); }

void JsonLinesFile::Open(const std::filesystem::path& path) {
  Close();
  path_ = path;
  warned_ = false;
  if (path.empty()) return;
  file_ = std::fopen(path.c_str(), "ab");
  if (!file_) Debug::LogWarning("analytics: cannot open " + path.string() + "; events are kept in memory only");
}

void JsonLinesFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void JsonLinesFile::Append(std::string_view line) {
  if (!file_) return;
  std::string record(line);
  record += '\n';
  const bool written = std::fwrite(record.data(), 1, record.size(), file_) == record.size();
  if ((!written || std::fflush(file_) != 0) && !warned_) {
    warned_ = true;
    Debug::LogWarning("analytics: writing " + path_.string() + " failed; later lines may be lost");
  }
}

}  // namespace engine
