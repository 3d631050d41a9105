/*
 * Maps enum values to string literals, which callers must not free.
 */
#include "platform/AnalyticsClient.h"
#include "platform/GameServicesClient.h"

const char* ReadinessName(AnalyticsReadiness readiness) {
    switch (readiness) {
    case AnalyticsReadiness::Available: return "Available";
    case AnalyticsReadiness::MissingDependency: return "MissingDependency";
    case AnalyticsReadiness::UpdateRequired: return "UpdateRequired";
    case AnalyticsReadiness::Disabled: return "Disabled";
    // Leaves the switch to share the final return, which also serves a value that has no case.
    case AnalyticsReadiness::Unknown: break;
    }
    return "Unknown";
}

const char* SavedGameStatusName(SavedGameStatus status) {
    switch (status) {
    case SavedGameStatus::Success: return "Success";
    case SavedGameStatus::TimeoutError: return "TimeoutError";
    case SavedGameStatus::InternalError: return "InternalError";
    case SavedGameStatus::AuthenticationError: return "AuthenticationError";
    case SavedGameStatus::BadInputError: return "BadInputError";
    }
    // Reached only by a value outside the enum, which then reads as an internal error.
    return "InternalError";
}
