#pragma once

namespace analytics {

// Registers the analytics bridge, the internet check, the app-open ad
// manager and the analytics SDK's status values for reflection (idempotent).
void BindAnalyticsTypes();

}  // namespace analytics
