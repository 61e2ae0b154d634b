#include "ads/LoadingAds.h"

LoadingAds::Callback LoadingAds::Notify;
