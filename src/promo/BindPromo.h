// Reflection of the promotion feed, the promotion manager and its slots;
// their class-wide fields and settings.
#pragma once

namespace promo {

void BindPromoTypes();
void ResetPromoStatics();

}  // namespace promo
