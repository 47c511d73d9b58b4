#pragma once
// The game's local reminders: at every start three repeating reminders are scheduled under the
// ids 0, 1 and 2 (so each start replaces the last start's): one a day from now repeating every
// `timeToLocalPush` seconds (the fraction dropped), one every day at noon and one every day at
// 20:00, 20 deliveries each, on the device's local date and time. The title and texts are the
// scene's, unless the settings file's "reminders" section gives its own. Nothing in the game
// reacts to a reminder.
#include <array>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/store/date_time.hpp"

class CC_Push : public plat::Behaviour {
public:
    static constexpr int kDeliveries = 20;

    std::string Title = "Game Name";
    std::array<std::string, 3> Message;
    float timeToLocalPush = 86400; // seconds
    plat::Ref<plat::GameObject> AndroidLocalPushObj; // scene value, not read: the scheduler is the scene's service

    CC_Push();
    void Start() override;

    void ScheduleLocalNoti_Repeat(int idPush, std::string title, std::string mess, float timeToPush, int numberOfNoti);
    void ScheduleLocalNoti_hourInDay(int idPush, std::string title, std::string mess, int timeInday);

    // The first deliveries, from the local time `now`: the same time one calendar day later; the
    // next `hour`:00:00 (today when the hour has not come yet, else tomorrow).
    static plat::DateTime OneDayLater(plat::DateTime now);
    static plat::DateTime NextHourInDay(plat::DateTime now, int hour);

private:
    void Repeat(plat::DateTime now, int idPush, std::string title, std::string mess, float timeToPush, int numberOfNoti);
    void HourInDay(plat::DateTime now, int idPush, std::string title, std::string mess, int timeInday);
};
