/*
 * Provides analytics, notifications, links, rumble and a device id by means of small files, SDL
 * and the shared app state. The notification schedule lives in its file: each call reads it
 * afresh, and writes it back whole if something changed. File errors are caught and logged here,
 * so a full or read-only disk does not interrupt the caller.
 */
#include "engine/device/desktop_services.h"

#include <algorithm>
#include <map>
#include <utility>

#include <SDL.h>

#include "engine/device/backend/app_state.h"
#include "engine/device/files.h"
#include "engine/device/json.h"
#include "engine/device/log.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"

namespace vandrel {
namespace {

constexpr const char* kScheduleFile = "notifications.json";
constexpr const char* kDeviceIdFile = "device-id";
// Holds neither a zone nor fractions of a second. Events are written in UTC, notifications in
// local time.
constexpr const char* kTimePattern = "yyyy-MM-ddTHH:mm:ss";

using NotificationsById = std::map<int, Notification>;

Json ToJson(const AnalyticsEvent& event) {
    // In the order of the event kinds, whose value is the index. A kind beyond these four makes
    // at() throw.
    constexpr std::array kKindNames{"design", "progression", "resource", "advert"};
    Json json;
    json.Set("time", Clock::UtcNow().ToString(kTimePattern));
    json.Set("kind", kKindNames.at(static_cast<std::size_t>(event.kind))).Set("id", event.id);
    if (event.value) json.Set("value", *event.value);
    if (!event.fields.empty()) json.Set("fields", Json::Members(event.fields.begin(), event.fields.end()));
    return json;
}

// A missing or non-text member reads as an empty string.
std::string TextOf(const Json& json) { return json.AsString() ? *json.AsString() : std::string(); }

NotificationsById ReadPending() {
    NotificationsById pending;
    try {
        const auto stored = Json::Parse(Files::Exists(kScheduleFile) ? Files::Read(kScheduleFile) : "");
        if (!stored || !stored->AsArray()) return {};
        for (const Json& entry : *stored->AsArray()) {
            const auto id = entry["id"].AsInt();
            const auto time = DateTime::Parse(TextOf(entry["time"]), kTimePattern);
            // Skips entries without a usable id or time, and those whose time has come. They leave
            // the file itself only with the next write.
            if (!id || !time || *time <= Clock::Now()) continue;
            pending[*id] = {TextOf(entry["channel"]), TextOf(entry["title"]), TextOf(entry["text"]), *time};
        }
    } catch (const FileError& failure) {
        Log::Warning(failure.what());
    }
    return pending;
}

void WritePending(const NotificationsById& pending) {
    Json::Array entries;
    for (const auto& [id, notification] : pending) {
        entries.push_back(Json::Members{{"id", id},
                                        {"channel", notification.channel},
                                        {"title", notification.title},
                                        {"text", notification.text},
                                        {"time", notification.localTime.ToString(kTimePattern)}});
    }
    try {
        Files::Write(kScheduleFile, Json(std::move(entries)).ToString());
    } catch (const FileError& failure) {
        Log::Warning(Format("The notification schedule was not saved. {0}", failure.what()));
    }
}

}  // namespace

void AnalyticsFile::Send(const AnalyticsEvent& event) {
    try {
        // The size is tested after the append, so a line is never split between files. At 256 KiB
        // the file replaces the older one, and the next event starts a new file.
        if (Files::Append(kFile, ToJson(event).ToString() + "\n") >= kMaxBytes) Files::Rename(kFile, kOlderFile);
    } catch (const FileError& failure) {
        // Warns once per object, not for each event.
        if (!std::exchange(warned, true)) Log::Warning(Format("Analytics are not being kept. {0}", failure.what()));
    }
}

int NotificationSchedule::Schedule(const Notification& notification) {
    NotificationsById pending = ReadPending();
    do {
        // Counting starts from 0 in each new object, while the file may hold ids from earlier
        // runs. With 1 and 2 still pending, the first new id is 3.
        ++lastId;
    } while (pending.contains(lastId));
    pending[lastId] = notification;
    WritePending(pending);
    return lastId;
}

void NotificationSchedule::Cancel(int id) {
    NotificationsById pending = ReadPending();
    // An unknown id leaves the file untouched.
    if (pending.erase(id)) WritePending(pending);
}

void NotificationSchedule::CancelAll() {
    if (!ReadPending().empty()) WritePending({});
}

std::vector<Notification> NotificationSchedule::Scheduled() const {
    std::vector<Notification> notifications;
    // The map yields them in order of id, not of time.
    for (auto& [id, notification] : ReadPending()) notifications.push_back(std::move(notification));
    return notifications;
}

bool DesktopStore::IsSafeLink(std::string_view url) {
    // Taken as unsigned because iscntrl is undefined for negative values, which bytes of UTF-8
    // text can be.
    if (std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c) != 0; })) return false;
    const std::string link = ToLower(url);
    return link.starts_with("http://") || link.starts_with("https://") || link.starts_with("mailto:");
}

bool DesktopStore::OpenLink(const std::string& url) {
    // SDL reports success as 0. Spaces are encoded first, since a URL cannot contain them.
    if (IsSafeLink(url)) return SDL_OpenURL(ReplaceAll(url, " ", "%20").c_str()) == 0;
    Log::Warning("Only http, https and mailto links are opened");
    return false;
}

void PadVibrator::Vibrate(int milliseconds) {
    int& pending = TheAppState().rumbleMilliseconds;
    // The longest request wins: 50 ms asked for after 200 ms leaves 200.
    pending = std::max(pending, milliseconds);
}

// A stored id always wins over `fresh`. If the file cannot be read or written, `fresh` is returned
// all the same.
std::string StoredDeviceId(const std::string& fresh) {
    try {
        if (Files::Exists(kDeviceIdFile)) return Files::Read(kDeviceIdFile);
        Files::Write(kDeviceIdFile, fresh);
    } catch (const FileError& failure) {
        Log::Warning(failure.what());
    }
    return fresh;
}

}  // namespace vandrel
