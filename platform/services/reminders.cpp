/*
 * Stores reminders in a SQL table and works out from the clock which deliveries have passed.
 * Schedule checks a request and writes its row; Pending lists the rows. No timer runs here: passed
 * deliveries are settled in ReportMissed, which Use calls as soon as the tables are set, so the
 * first access to the tables brings older rows up to date. Times are local and kept in ticks,
 * intervals in seconds.
 */
#include "platform/services/reminders.hpp"

#include <algorithm>
#include <limits>

#include "platform/core/log.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/store/store_tables.hpp"

namespace plat {
namespace {

// first_ticks is the next delivery not yet settled, and deliveries is how many are left, that one
// included; ReportMissed moves both on.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS reminders (id INTEGER PRIMARY KEY NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL,"
    " first_ticks INTEGER NOT NULL, interval_seconds INTEGER NOT NULL, deliveries INTEGER NOT NULL)";

constexpr double kMaxIntervalSeconds = std::numeric_limits<std::int32_t>::max();

// Whole deliveries of a reminder that are due at `now`.
std::int64_t DueDeliveries(std::int64_t firstTicks, std::int64_t intervalSeconds, std::int64_t deliveries, std::int64_t nowTicks) {
    if (nowTicks < firstTicks) return 0;
    // Without an interval all deliveries fall on the first moment; returning here also avoids a
    // division by zero below.
    if (intervalSeconds <= 0) return deliveries;
    const std::int64_t steps = (nowTicks - firstTicks) / (intervalSeconds * TimeSpan::TicksPerSecond);
    // The first delivery needs no full interval, hence the 1: with 60 seconds between deliveries
    // and 150 elapsed, steps is 2 and 3 are due, or 2 if only 2 were left.
    return std::min(deliveries, steps + 1);
}

} // namespace

ReminderScheduler::ReminderScheduler(Scene&) {}
ReminderScheduler::~ReminderScheduler() = default;

// A missing section still counts as configured, with the defaults; Ready refuses only before the
// first Configure.
void ReminderScheduler::Configure(const ServiceSettings& settings) {
    if (!settings.TopLevel().has("reminders")) {
        config_ = Config{};
        return;
    }
    const SettingsSection section = settings.Section("reminders");
    Config config;
    config.title = section.Text("title");
    if (const Json* messages = JsonMember(section.json(), "messages")) {
        // The list is taken whole or not at all: one entry that is not a string leaves messages
        // empty.
        if (messages->is_array() && std::all_of(messages->begin(), messages->end(), [](const Json& m) { return m.is_string(); }))
            for (const Json& m : *messages) config.messages.push_back(m.get<std::string>());
        else section.BadValue("messages", "a list of texts");
    }
    config.intervalSeconds = section.Number("interval_seconds", 0, kMaxIntervalSeconds);
    section.ReportUnknownKeys({"title", "messages", "interval_seconds"});
    config_ = std::move(config);
}

// The clock is not owned and must outlive its use here; null means the device's clock. It is set
// before ReportMissed, which reads the time, and the schema runs first because ReportMissed
// queries the table.
void ReminderScheduler::Use(std::unique_ptr<StoreTables> tables, const Clock* clock) {
    tables_ = std::move(tables);
    clock_ = clock;
    tables_->Run(kSchema);
    ReportMissed();
}

StoreTables& ReminderScheduler::Tables() {
    if (!tables_) Use(std::make_unique<StoreTables>(PlayerPrefs::Current(), "reminders"), clock_);
    return *tables_;
}

DateTime ReminderScheduler::Now() const { return (clock_ ? *clock_ : Clocks::Device()).Now(); }

bool ReminderScheduler::Ready() {
    if (config_) return true;
    if (!idleLogged_) Log::Info("reminders: the scheduler is not configured; no reminder is scheduled");
    idleLogged_ = true;
    return false;
}

void ReminderScheduler::ReportMissed() {
    const std::int64_t now = Now().Ticks();
    for (const StoreTables::Row& row : tables_->Rows("SELECT id, first_ticks, interval_seconds, deliveries FROM reminders ORDER BY id")) {
        const std::int64_t id = StoreTables::Int(row[0]), first = StoreTables::Int(row[1]);
        const std::int64_t interval = StoreTables::Int(row[2]), deliveries = StoreTables::Int(row[3]);
        const std::int64_t due = DueDeliveries(first, interval, deliveries, now);
        if (due <= 0) continue;
        // The first delivery is number 1, so the last lies due - 1 intervals after it.
        const DateTime last = DateTime::FromTicks(first + (due - 1) * interval * TimeSpan::TicksPerSecond, DateTimeKind::Local);
        Log::Info("reminders: reminder ", id, " was delivered ", due, due == 1 ? " time" : " times",
                  " while the game was closed, the last at ", last.ToString());
        // A daily reminder first due on day 1 at 09:00 with 5 deliveries, seen on day 3 at 10:00,
        // has 3 due; it moves to day 4 at 09:00 with 2 left. One without an interval has all of
        // them due at once and is deleted.
        if (due >= deliveries) {
            tables_->Run("DELETE FROM reminders WHERE id = ?", {id});
        } else {
            tables_->Run("UPDATE reminders SET first_ticks = ?, deliveries = ? WHERE id = ?",
                         {first + due * interval * TimeSpan::TicksPerSecond, deliveries - due, id});
        }
    }
}

bool ReminderScheduler::Schedule(const ReminderRequest& r) {
    if (!Ready()) return false;
    if (r.id < 0 || r.intervalDays < 0 || r.intervalHours < 0 || r.intervalMinutes < 0 || r.intervalSeconds < 0 || r.deliveries < 0) {
        Log::Error("reminders: reminder ", r.id, " refused: the id, the interval and the number of deliveries cannot be negative");
        return false;
    }
    // The month is tested before the day, so DaysInMonth is only asked about months 1 to 12.
    if (r.month < 1 || r.month > 12 || r.day < 1 || r.day > DateTime::DaysInMonth(r.year, r.month) || r.hour < 0 || r.hour > 23 ||
        r.minute < 0 || r.minute > 59 || r.second < 0 || r.second > 59) {
        Log::Error("reminders: reminder ", r.id, " refused: its first delivery is not a date and time");
        return false;
    }
    // A disabled request is still checked first, so its errors are logged; a row already stored
    // under the id stays.
    if (!r.enabled) return false;
    const DateTime now = Now();
    const DateTime first(r.year, r.month, r.day, r.hour, r.minute, r.second, DateTimeKind::Local);
    const std::int64_t delayTicks = first.Ticks() - now.Ticks();
    // Widened before multiplying, since 25000 days are 2160000000 seconds, more than 32 bits hold.
    // One day, 2 hours and 30 minutes give 95400.
    const std::int64_t interval = static_cast<std::int64_t>(r.intervalDays) * 86400 + static_cast<std::int64_t>(r.intervalHours) * 3600 +
                                  static_cast<std::int64_t>(r.intervalMinutes) * 60 + r.intervalSeconds;
    // Requests for 0 and 1 deliveries both store 1; a request for 5 stores 5.
    const int repeats = std::max(0, r.deliveries - 1);
    // An existing reminder with the same id is replaced. The sum of now and the delay is the first
    // delivery's own time, which may lie in the past.
    return Tables().Run("INSERT OR REPLACE INTO reminders (id, title, body, first_ticks, interval_seconds, deliveries) VALUES (?, ?, ?, ?, ?, ?)",
                        {static_cast<std::int64_t>(r.id), r.title, r.body, now.Ticks() + delayTicks, interval,
                         static_cast<std::int64_t>(repeats + 1)});
}

std::vector<PendingReminder> ReminderScheduler::Pending() {
    std::vector<PendingReminder> out;
    for (const StoreTables::Row& row :
         Tables().Rows("SELECT id, title, body, first_ticks, interval_seconds, deliveries FROM reminders ORDER BY id")) {
        PendingReminder p;
        p.id = static_cast<int>(StoreTables::Int(row[0]));
        p.title = StoreTables::Text(row[1]);
        p.body = StoreTables::Text(row[2]);
        p.next = DateTime::FromTicks(StoreTables::Int(row[3]), DateTimeKind::Local);
        p.intervalSeconds = StoreTables::Int(row[4]);
        // The stored count includes the next delivery, so the repeats are one fewer.
        p.repeats = static_cast<int>(StoreTables::Int(row[5]) - 1);
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace plat
