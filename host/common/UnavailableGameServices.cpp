/*
 * Answers sign-in and saved-game requests with a failure, handed to the scheduler instead of
 * called directly, so callers get their reply the same way as from a working client.
 */
#include "host/common/UnavailableGameServices.h"

void UnavailableGameServices::Authenticate(SignInMode, std::function<void(SignInStatus)> done) {
    scheduler_.After(kReplyDelay, [done] { done(SignInStatus::Failed); });
}

void UnavailableGameServices::OpenSavedGame(const std::string& name, SavedGameDataSource, ConflictStrategy,
                                            std::function<void(SavedGameStatus, SavedGameHandle)> done) {
    // The name is copied into the reply, because the caller's string may be gone when it runs 0.2
    // seconds later.
    scheduler_.After(kReplyDelay, [done, name] { done(SavedGameStatus::InternalError, SavedGameHandle{name, 0}); });
}

void UnavailableGameServices::ReadSavedGame(
    const SavedGameHandle&, std::function<void(SavedGameStatus, std::optional<std::vector<std::uint8_t>>)> done) {
    scheduler_.After(kReplyDelay, [done] { done(SavedGameStatus::InternalError, std::nullopt); });
}

void UnavailableGameServices::CommitSavedGame(const SavedGameHandle& handle, const SavedGameMetadataUpdate&,
                                              const std::vector<std::uint8_t>&,
                                              std::function<void(SavedGameStatus, SavedGameHandle)> done) {
    // The caller gets its own handle back unchanged.
    scheduler_.After(kReplyDelay, [done, handle] { done(SavedGameStatus::InternalError, handle); });
}
