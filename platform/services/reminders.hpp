#pragma once
// Local reminders: notifications the device shows at a given local time, repeated at an
// interval a number of times. Pending reminders live in a table of the preference file, so they
// outlive the run; scheduling an id again replaces its reminder. One per scene
// (scene.Extension<ReminderScheduler>()).
//
// Rules it keeps (each has a test):
// - Idle until configured (one log line on the first use); an idle scheduler schedules nothing.
//   The settings file's "reminders" section only changes the texts and the interval: without it
//   the scheduler is configured with none, and the game's own are used.
// - A request with a negative id, interval part or count is refused with an error line.
// - The first delivery is turned into a delay from the device clock's now; the stored reminder
//   is handed the repeats after the first (deliveries - 1).
// - When the table is first opened in a run (the next start), every delivery that fell due while
//   the game was closed is logged, and used-up deliveries are dropped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/date_time.hpp"

namespace plat {

class Clock;
class Scene;
class ServiceSettings;
class StoreTables;

// What the game hands over for one reminder. The scheduler adds the interval's parts up.
struct ReminderRequest {
    int id = 0;
    std::string title, body;
    bool enabled = true; // the scheduling switch
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0; // first delivery, local time
    int intervalDays = 0, intervalHours = 0, intervalMinutes = 0, intervalSeconds = 0;
    int deliveries = 0;
};

struct PendingReminder {
    int id = 0;
    std::string title, body;
    DateTime next;                 // the next delivery, local time
    std::int64_t intervalSeconds = 0;
    int repeats = 0;               // deliveries after `next`
};

class ReminderScheduler {
public:
    // The "reminders" section: the texts and the first reminder's interval (each none when not given).
    struct Config {
        std::optional<std::string> title;
        std::vector<std::string> messages; // as many as the section gives (the game uses three)
        std::optional<double> intervalSeconds;
    };

    explicit ReminderScheduler(Scene&);
    ~ReminderScheduler();

    // From the settings file's "reminders" section (absent: configured with the game's own texts).
    void Configure(const ServiceSettings& settings);
    void Configure(Config config) { config_ = std::move(config); }
    const std::optional<Config>& config() const { return config_; }

    // The tables (and the clock) to use; the preference store's file and the device clock when
    // none are given before the first use.
    void Use(std::unique_ptr<StoreTables> tables, const Clock* clock = nullptr);

    bool Schedule(const ReminderRequest& request);
    std::vector<PendingReminder> Pending();

private:
    bool Ready();
    StoreTables& Tables();
    DateTime Now() const;
    void ReportMissed();

    std::optional<Config> config_;
    bool idleLogged_ = false;
    std::unique_ptr<StoreTables> tables_;
    const Clock* clock_ = nullptr;
};

} // namespace plat
