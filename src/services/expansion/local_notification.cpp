/*
 * Converts a notification to and from JSON, with its time held as Unix milliseconds and turned
 * into a DateTime on request.
 */
#include "services/expansion/local_notification.h"

#include <fmt/core.h>

namespace Quillmarch::SDK::Notifications {

namespace QuillmarchUtils = Utils::QuillmarchUtils;

LocalNotification::LocalNotification(int id, std::string title, std::string text, DateTime scheduleDate)
    : id(id), title(std::move(title)), text(std::move(text)) {
    SetSheduleDate(scheduleDate);
}

LocalNotification LocalNotification::FromJSON(const engine::Data& json) {
    LocalNotification read(json.Require("id").AsInt(), json.Require("title").AsText(), json.Require("text").AsText());
    // Replaces the time that the constructor set from the default date. stoll throws if the text
    // doesn't start with a number.
    read.unixTimeStamp = std::stoll(json.Require("unixTimeStamp").AsText());
    return read;
}

std::string LocalNotification::ToJSON() const {
    // Doubled braces print as single ones. The quotes around title and text have to come from
    // Quote, as the pattern has none.
    return fmt::format(R"({{"id":{},"title":{},"text":{},"unixTimeStamp":{}}})", id, QuillmarchUtils::Quote(title),
                       QuillmarchUtils::Quote(text), unixTimeStamp);
}

LocalNotification::DateTime LocalNotification::sheduleDate() const {
    return QuillmarchUtils::ConvertUnixTimeMillisToDateTime(unixTimeStamp);
}

void LocalNotification::SetSheduleDate(DateTime date) {
    unixTimeStamp = QuillmarchUtils::ConvertDateTimeToUnixTimeMillis(date);
}

}  // namespace Quillmarch::SDK::Notifications
