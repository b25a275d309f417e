#pragma once

#include "services/expansion/quillmarch_utils.h"

namespace Quillmarch::SDK::Notifications {

/// A message for the device to show outside the game.
struct LocalNotification {
    using DateTime = Utils::QuillmarchUtils::DateTime;

    LocalNotification(int id, std::string title, std::string text, DateTime scheduleDate = {});

    static LocalNotification FromJSON(const engine::Data& json);
    std::string ToJSON() const;

    DateTime sheduleDate() const;
    void SetSheduleDate(DateTime date);

    int id = 0;
    std::string title;
    std::string text;
    /// When to show it, in milliseconds.
    std::int64_t unixTimeStamp = 0;
};

}  // namespace Quillmarch::SDK::Notifications
