// The revenue of one paid impression as the primary SDK reports it: an
// integer amount in micros of the currency, unscaled.
#pragma once

#include <cstdint>
#include <string>

namespace engine::ads {

struct AdValue {
  enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };

  int64_t value = 0;
  std::string currencyCode = "USD";
  PrecisionType precision = PrecisionType::Precise;
};

}  // namespace engine::ads
