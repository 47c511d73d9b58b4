/*
 * Turns titles, texts and times into reminder requests for the scene's ReminderScheduler. Start
 * first lays the scheduler's settings over the built-in values, then books its three reminders
 * through Repeat and HourInDay. The two public methods use the same helpers, but read the device
 * clock themselves. Request fills the fields both kinds share, and each helper adds its own
 * interval.
 */
#include "services/cc_push.hpp"

#include "platform/core/convert.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/reminders.hpp"
#include "platform/store/clock.hpp"

namespace {

constexpr const char* kTitle = "Stick Shooter";
constexpr std::array<const char*, 3> kMessages = {"The stick men are back. Come and stop them!", "Lunch break: a quick match?",
                                                   "Evening shift: beat your best score!"};
constexpr int kNoon = 12, kEvening = 20;

// The first delivery is passed on as separate date and time fields. No interval is set here; the
// caller must add one.
plat::ReminderRequest Request(int id, std::string title, std::string body, plat::DateTime first, int numberOfNoti) {
    plat::ReminderRequest r;
    r.id = id;
    r.title = std::move(title);
    r.body = std::move(body);
    r.enabled = true;
    r.year = first.Year();
    r.month = first.Month();
    r.day = first.Day();
    r.hour = first.Hour();
    r.minute = first.Minute();
    r.second = first.Second();
    r.deliveries = numberOfNoti;
    return r;
}

} // namespace

CC_Push::CC_Push() {
    Title = kTitle;
    for (size_t i = 0; i < Message.size(); ++i) Message[i] = kMessages[i];
}

void CC_Push::Start() {
    plat::ReminderScheduler& scheduler = scene().Extension<plat::ReminderScheduler>();
    if (const auto& config = scheduler.config()) {
        if (config->title) Title = *config->title;
        // Stops at the shorter list: a single configured message replaces Message[0], the
        // repeating reminder's text, and leaves the noon and evening texts alone.
        for (size_t i = 0; i < Message.size() && i < config->messages.size(); ++i) Message[i] = config->messages[i];
        if (config->intervalSeconds) timeToLocalPush = static_cast<float>(*config->intervalSeconds);
    }
    // One clock reading serves all three, so they agree on what today is even if midnight passes
    // during the calls.
    const plat::DateTime now = plat::Clocks::Device().Now();
    Repeat(now, 0, Title, Message[0], timeToLocalPush, kDeliveries);
    HourInDay(now, 1, Title, Message[1], kNoon);
    HourInDay(now, 2, Title, Message[2], kEvening);
}

void CC_Push::ScheduleLocalNoti_Repeat(int idPush, std::string title, std::string mess, float timeToPush, int numberOfNoti) {
    Repeat(plat::Clocks::Device().Now(), idPush, std::move(title), std::move(mess), timeToPush, numberOfNoti);
}

void CC_Push::ScheduleLocalNoti_hourInDay(int idPush, std::string title, std::string mess, int timeInday) {
    HourInDay(plat::Clocks::Device().Now(), idPush, std::move(title), std::move(mess), timeInday);
}

void CC_Push::Repeat(plat::DateTime now, int idPush, std::string title, std::string mess, float timeToPush, int numberOfNoti) {
    // The first delivery is a day away whatever the interval: with timeToPush 3600 it falls at
    // this time tomorrow, and the hourly interval counts from there.
    plat::ReminderRequest r = Request(idPush, std::move(title), std::move(mess), OneDayLater(now), numberOfNoti);
    r.intervalSeconds = plat::SaturatingToInt(timeToPush); // whole seconds, toward zero
    scene().Extension<plat::ReminderScheduler>().Schedule(r);
}

void CC_Push::HourInDay(plat::DateTime now, int idPush, std::string title, std::string mess, int timeInday) {
    plat::ReminderRequest r = Request(idPush, std::move(title), std::move(mess), NextHourInDay(now, timeInday), kDeliveries);
    r.intervalDays = 1;
    scene().Extension<plat::ReminderScheduler>().Schedule(r);
}

plat::DateTime CC_Push::OneDayLater(plat::DateTime now) { return now.AddDays(1); }

plat::DateTime CC_Push::NextHourInDay(plat::DateTime now, int hour) {
    // Midnight of the same day, keeping the clock's Kind so the result stays in the same kind of
    // time as now.
    const plat::DateTime today(now.Year(), now.Month(), now.Day(), 0, 0, 0, now.Kind());
    const plat::DateTime at = today.AddTicks(hour * plat::TimeSpan::TicksPerHour);
    // Compares whole hours. For hour 12, 11:59 gives today at 12:00, while 12:00 exactly already
    // gives tomorrow.
    return now.Hour() < hour ? at : at.AddDays(1);
}
