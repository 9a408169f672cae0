#include "game/core/reviews.h"

#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "game/core/singleton.h"

namespace vandrel {

void Reviews::RequestStoreReview() {
    if (!instance) instance = CreatePersistent<Reviews>("Reviews");
    instance->Run(Request());
}

Routine Reviews::Request() {
    // The store's form takes the screen, so let the frame that asked for it finish first.
    co_await NextFrame();
    Device().store->RequestReview();
}

void IOSReviewRequest::RequestReview() {
    Log::Info("Native iOS review request wasn't performed due to incompatible platform.");
}

void RatingScript::OnStart() {
    constexpr std::string_view kKey = "GameOpened";
    Preferences::SetInt(kKey, SaturatingAdd(Preferences::GetInt(kKey), 1));
}

}  // namespace vandrel
