/*
 * Creates a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "app/TempDirectory.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace app {

TempDirectory::TempDirectory(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp writes the final name into pattern itself, so path_ is taken only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder from " + pattern);
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  // With an error_code, a failed removal is ignored instead of throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace app
