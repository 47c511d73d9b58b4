#include "services/cc_sale.hpp"

#include <algorithm>
#include <charconv>
#include <memory>

#include "core/stored_keys.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/net/xml.hpp"
#include "platform/services/device.hpp"
#include "platform/services/service_addresses.hpp"
#include "platform/store/preference_store.hpp"
#include "services/cc_interface.hpp"

namespace {

// The text of the entry's child element, or none (logged) when the entry has no such child.
std::optional<std::string> ChildText(const plat::XmlNode& entry, const char* child, const char* kind) {
    const plat::XmlNode node = entry.Child(child);
    if (!node) {
        plat::Log::Warning("catalogue: a ", kind, " entry without <", child, ">; the rest is not read");
        return std::nullopt;
    }
    return node.InnerText();
}

std::optional<int> ChildInt(const plat::XmlNode& entry, const char* child, const char* kind) {
    const std::optional<std::string> text = ChildText(entry, child, kind);
    // ChildText has already logged the missing element, so no second warning is written.
    if (!text) return std::nullopt;
    const std::optional<int> value = ParseCatalogueInt(*text);
    if (!value) plat::Log::Warning("catalogue: a ", kind, " entry's <", child, "> is not an integer; the rest is not read");
    return value;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The sale adds a percentage to every pack: it is held to 0..100, and a value outside is logged.
constexpr int kMinSalePercent = 0, kMaxSalePercent = 100;

int ClampedSalePercent(int percent) {
    const int held = std::clamp(percent, kMinSalePercent, kMaxSalePercent);
    if (held != percent)
        plat::Log::Warning("catalogue: a sale of ", percent, " percent is outside ", kMinSalePercent, "..", kMaxSalePercent,
                           "; ", held, " is used");
    return held;
}

} // namespace

// Trims the blanks, takes at most one sign, then requires digits to the end. " -15 " gives -15;
// "+" alone, "1 2" and "3.5" give none.
std::optional<int> ParseCatalogueInt(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t\r\n");
    std::string_view digits(text.data() + first, last - first + 1);
    bool negative = false;
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    // Summed in a double because a long number would overflow an int. 99999999999 is held exactly
    // and then cut to 2147483647.
    double value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return plat::SaturatingToInt(negative ? -value : value);
}

void CC_Sale::Start() {
    if (current != nullptr && current != this) {
        // Returns before BindStatic, so the first loader stays current and the duplicate never
        // starts a download.
        scene().Destroy(gameObject());
        return;
    }
    BindStatic(current);
    StartCoroutine(LoadXML());
}

plat::Routine CC_Sale::LoadXML() {
    co_await plat::Wait(kStartDelaySeconds);
    IdGame = scene().Extension<plat::Device>().applicationId;
    const std::string& server = scene().Extension<plat::ServiceAddresses>().catalogue;
    if (server.empty()) {
        plat::Log::Info("catalogue: no address configured; no sale, more games or promoted game this run");
        co_return;
    }
    // Set once an address is known, so attempted() stays false in a run without one.
    attempted_ = true;
    // Works on a copy, which leaves the member's limits and empty address untouched.
    plat::HttpRequest get = request;
    get.url = plat::ServiceAddresses::Join(server, kCataloguePath);
    auto answer = std::make_shared<std::optional<plat::HttpResponse>>();
    scene().Extension<plat::HttpClient>().Get(get, [answer](const plat::HttpResponse& response) { *answer = response; });
    auto arrived = [answer] { return answer->has_value(); };
    co_await plat::WaitUntil(arrived);
    const plat::HttpResponse& response = **answer;
    if (!response.ok()) {
        plat::Log::Info("don't load! (", response.Describe(), ")");
        co_return;
    }
    // The hub is looked up after the download, not before the wait. Without a hub the text is
    // dropped and isLoadedXml is not set.
    if (CC_Interface* hub = CC_Interface::Current) ReadCatalogue(response.body, *hub);
}

void CC_Sale::ReadCatalogue(const std::string& text, CC_Interface& hub) {
    hub.isLoadedXml = true;
    plat::XmlDocument document;
    if (!document.Load(text, "catalogue")) return;

    for (const plat::XmlNode& sale : document.SelectNodes("/moregames/sale")) {
        const auto saleStatus = ChildInt(sale, "status", "sale");
        const auto link = saleStatus ? ChildText(sale, "link", "sale") : std::nullopt;
        const auto proportion = link ? ChildInt(sale, "proportion", "sale") : std::nullopt;
        if (!proportion) return;
        if (*saleStatus != 0 && Contains(*link, IdGame)) {
            hub.saleEnable = 1;
            hub.propo_sale = static_cast<float>(ClampedSalePercent(*proportion));
        }
    }

    for (const plat::XmlNode& app : document.SelectNodes("/moregames/app")) {
        const auto link = ChildText(app, "link", "app");
        const auto icon = link ? ChildText(app, "icon", "app") : std::nullopt;
        if (!icon) return;
        if (Contains(*link, IdGame)) continue;
        hub.linkApp.push_back(*link);
        hub.linkIcon.push_back(*icon);
    }

    for (const plat::XmlNode& game : document.SelectNodes("/moregames/pushgame")) {
        const auto gameStatus = ChildInt(game, "status", "pushgame");
        const auto name = gameStatus ? ChildText(game, "name", "pushgame") : std::nullopt;
        const auto icon = name ? ChildText(game, "icon", "pushgame") : std::nullopt;
        const auto link = icon ? ChildText(game, "link", "pushgame") : std::nullopt;
        if (!link) return;
        status = *gameStatus;
        hub.nameAppPush = *name;
        hub.linkIconPush = *icon;
        hub.linkAppPush = *link;
    }
    if (status == 1 && !Contains(hub.linkAppPush, IdGame)) {
        if (plat::PlayerPrefs::GetInt(StoredKeys::Push, 0) == 0) hub.PushEnable = 1;
    } else {
        plat::PlayerPrefs::SetInt(StoredKeys::Push, 0);
    }
}
