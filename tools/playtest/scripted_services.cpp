/*
 * Stands in for the phone's video service with a queue: requests put their answers in owed, and
 * Answer later runs them in order. The errors are read when an answer runs, so a script can still
 * change them after the request.
 */
#include "playtest/scripted_services.h"

#include "engine/device/worker.h"
#include "engine/runtime.h"

namespace vandrel {
namespace {

// Some callers pass lambdas that capture by reference, so the callback must have ended when this
// returns.
void CallOnAnotherThread(std::function<void()> callback) { Worker().Post(std::move(callback)); }

}  // namespace

void ScriptedVideo::GatherConsent(Completion done) {
    owed.push_back([this, done] { CallOnAnotherThread([&] { done(consentError); }); });
}

void ScriptedVideo::Initialize(std::function<void()> done) {
    owed.push_back([done] { CallOnAnotherThread(done); });
}

void ScriptedVideo::Load(const std::string&, Completion done) {
    ++loads;
    owed.push_back([this, done] {
        loaded = !loadError;
        CallOnAnotherThread([&] { done(loadError); });
    });
}

void ScriptedVideo::Show(ShowCallbacks callbacks) {
    ++shows;
    // Nothing is owed and playing is not set, so no callback follows.
    if (outcome == Outcome::Silent) return;
    playing = true;
    owed.push_back([this, callbacks] { Play(callbacks); });
}

void ScriptedVideo::Play(const ShowCallbacks& callbacks) {
    playing = false;
    if (outcome == Outcome::Fail || outcome == Outcome::None) {
        if (callbacks.failed) CallOnAnotherThread([&] { callbacks.failed("The video could not be shown"); });
        return;
    }
    CallOnAnotherThread(callbacks.opened);
    Runtime::SetSuspended(true);
    if (outcome == Outcome::Reward) CallOnAnotherThread(callbacks.rewarded);
    CallOnAnotherThread(callbacks.closed);
    Runtime::SetSuspended(false);
}

void ScriptedVideo::Answer() {
    // Popped only after it has run, since the function must outlive its own call; what it adds to
    // the queue is answered in the same pass.
    for (; !owed.empty(); owed.pop_front()) owed.front()();
}

bool ServiceRecorder::OpenLink(const std::string& url) {
    if (!DesktopStore::IsSafeLink(url)) return false;
    links.push_back(url);
    return true;
}

}  // namespace vandrel
