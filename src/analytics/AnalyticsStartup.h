// The analytics and connectivity pieces of the app's start-up and of its
// reset between runs.
#pragma once

namespace analytics {

// The persistent start-up objects of this subsystem: the analytics bridge
// "firebasecall" and the internet checker "CheckInternetPing".
void CreatePersistentAnalyticsObjects();
void DeclareAnalyticsSettings();
// Class-wide fields and the analytics and ping services back to a fresh
// start.
void ResetAnalyticsStatics();

}  // namespace analytics
