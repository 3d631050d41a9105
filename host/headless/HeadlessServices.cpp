/*
 * Scripted draws come from the front of their queue and fall back to the seeded generator once it
 * is empty; game-services requests are answered later through the scheduler. Those replies read
 * the public status fields when they run, not when the request is made, so a test can change the
 * answer in between.
 */
#include "host/headless/HeadlessServices.h"

std::int32_t ScriptedRandom::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (ints_.empty()) return fallback_.Range(minInclusive, maxExclusive);
    // A queued value is returned as it is, without a check against the bounds, and uses up no draw
    // of the fallback.
    std::int32_t value = ints_.front();
    ints_.pop_front();
    return value;
}

float ScriptedRandom::RangeFloat(float minInclusive, float maxInclusive) {
    if (floats_.empty()) return fallback_.RangeFloat(minInclusive, maxInclusive);
    float value = floats_.front();
    floats_.pop_front();
    return value;
}

std::optional<std::int64_t> RecordedEvent::Int(const std::string& parameter) const {
    for (const auto& p : parameters) {
        if (p.name == parameter) {
            // A parameter of this name but another type is passed over and the search goes on.
            if (const auto* value = std::get_if<std::int64_t>(&p.value)) return *value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> RecordedEvent::Text(const std::string& parameter) const {
    for (const auto& p : parameters) {
        if (p.name == parameter) {
            if (const auto* value = std::get_if<std::string>(&p.value)) return *value;
        }
    }
    return std::nullopt;
}

std::vector<RecordedEvent> RecordingAnalytics::Named(const std::string& name) const {
    std::vector<RecordedEvent> found;
    for (const auto& event : events) {
        if (event.name == name) found.push_back(event);
    }
    return found;
}

void HeadlessMusicPlayer::Play() {
    playing_ = true;
    // A track started at 10 s ends at 100 s; calling Play again restarts the span and records the
    // track once more.
    endsAt_ = scheduler_.Time() + kTrackSeconds;
    played.push_back(track_);
}

void ScriptedGameServices::Authenticate(SignInMode mode, std::function<void(SignInStatus)> done) {
    signInModes.push_back(mode);
    scheduler_.After(kReplyDelay, [this, done] {
        // A failed reply leaves signedIn as it was.
        if (nextSignIn == SignInStatus::Success) signedIn = true;
        done(nextSignIn);
    });
}

void ScriptedGameServices::OpenSavedGame(const std::string& name, SavedGameDataSource, ConflictStrategy,
                                         std::function<void(SavedGameStatus, SavedGameHandle)> done) {
    scheduler_.After(kReplyDelay, [this, done, name] { done(openStatus, SavedGameHandle{name, 1}); });
}

void ScriptedGameServices::ReadSavedGame(
    const SavedGameHandle&, std::function<void(SavedGameStatus, std::optional<std::vector<std::uint8_t>>)> done) {
    scheduler_.After(kReplyDelay, [this, done] {
        // Success with nothing stored yet still gives no data, as slotData starts empty.
        done(readStatus, readStatus == SavedGameStatus::Success ? slotData : std::nullopt);
    });
}

void ScriptedGameServices::CommitSavedGame(const SavedGameHandle& handle, const SavedGameMetadataUpdate& update,
                                           const std::vector<std::uint8_t>& data,
                                           std::function<void(SavedGameStatus, SavedGameHandle)> done) {
    // Recorded at once, even for a commit that later fails; the bytes travel in the reply and
    // reach the slot only on success.
    commitUpdates.push_back(update);
    scheduler_.After(kReplyDelay, [this, done, handle, data] {
        if (commitStatus == SavedGameStatus::Success) slotData = data;
        done(commitStatus, handle);
    });
}
