/*
 * Holds stateless helpers for text, numbers, chance, angles, scene objects and screen sizes. The
 * number readers share one strict parser, Parse, and the digit formatters share Group. The angle
 * methods all go through Angle360 and Get360Angle, and object creation looks a template up or
 * takes one, then instantiates it in the current scene. Bad input mostly yields a neutral result
 * such as 0, false, -1 or null rather than an exception.
 */
#include "core/utils.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <regex>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/template.hpp"
#include "platform/net/http_client.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/text.hpp"

namespace Core::Util {
namespace {

// Returns a view into the caller's text, not a copy, so that text must outlive the result. All
// blanks give an empty view.
std::string_view Trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// The whole trimmed text must be one number; a leading "+" is allowed as well as "-".
template <class T> bool Parse(std::string_view text, T& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars accepts "-" but not "+", hence the removal by hand. This test refuses "+-5",
        // which would otherwise be read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    if (text.empty()) return false;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses trailing characters ("12abc") and values out of range ("3000000000" as an int).
    if (error != std::errc() || end != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return false; // "inf" and "nan" are not amounts
    }
    // Written only on success; a failed parse leaves the caller's variable as it was.
    out = value;
    return true;
}

// A bad text and a real "0" both give 0; the Is... methods tell them apart.
template <class T> T ParseOrZero(std::string_view text) {
    T value{};
    return Parse(text, value) ? value : T{};
}

// Inserts `mark` before every group of three characters from the right of `digits`.
std::string Group(std::string_view digits, char mark) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // For "1234567" marks go before indexes 1 and 4, where 6 and 3 characters remain. The i >
        // 0 test stops "123456" from starting with a mark.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += mark;
        out += digits[i];
    }
    return out;
}

// The shortest decimal text that reads back as the same float ("15", "2.5").
std::string ShortestText(float value) {
    // 32 characters hold any shortest float text, so the error code needs no check.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The value is rounded, not cut: 1.46 with "K" gives "1.5K".
std::string OneDecimal(double value, const char* suffix) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f%s", value, suffix);
    return buffer;
}

constexpr std::array kGivenNames = {"James", "John", "Robert", "Michael", "William", "David", "Richard",
                                    "Joseph", "Thomas", "Charles", "Mary", "Patricia", "Jennifer", "Linda",
                                    "Elizabeth", "Barbara", "Susan", "Jessica", "Sarah", "Karen"};
constexpr std::array kFamilyNames = {"Smith", "Johnson", "Williams", "Brown", "Jones", "Miller", "Davis",
                                     "Wilson", "Anderson", "Taylor", "Thomas", "Moore", "Martin", "Jackson",
                                     "White", "Harris", "Clark", "Lewis", "Walker", "Young"};

// With dx first, atan2 measures from the second axis toward the first. The angle is folded into
// 0..360 and negated, so results run from -360 to 0: (1, 0) gives -90 and (-1, 0) gives -270.
float Angle360(float dx, float dy) { return -Utils::Get360Angle(std::atan2(dx, dy) * Utils::Rad2Deg); }

} // namespace

int Utils::GetInt(std::string_view num) { return ParseOrZero<int>(num); }
// The pointer is tested first because a string_view must not be built from null.
int Utils::GetInt(const char* num) { return num ? GetInt(std::string_view(num)) : 0; }
std::int64_t Utils::GetLong(std::string_view num) { return ParseOrZero<std::int64_t>(num); }
float Utils::GetFloat(std::string_view f) { return ParseOrZero<float>(f); }
float Utils::GetFloat(const char* f) { return f ? GetFloat(std::string_view(f)) : 0.f; }
double Utils::GetDouble(std::string_view d) { return ParseOrZero<double>(d); }

bool Utils::IsInt(std::string_view num) {
    int value;
    return Parse(num, value);
}
bool Utils::IsFloat(std::string_view f) {
    float value;
    return Parse(f, value);
}
bool Utils::IsDouble(std::string_view d) {
    double value;
    return Parse(d, value);
}

// True only for the word "true" in any letter case, blanks around it allowed; "1" gives false. The
// length test also keeps the loop inside the text.
bool Utils::IsBool(std::string_view data) {
    const auto text = Trim(data);
    if (text.size() != 4) return false;
    constexpr std::string_view word = "true";
    for (size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

std::string Utils::ConvertToMoneyString(std::string_view str) {
    // The sign is set aside because Group counts characters, not digits: "-123" would become
    // "-.123".
    if (str.size() > 1 && str.front() == '-') return "-" + Group(str.substr(1), '.');
    return Group(str, '.');
}

std::string Utils::ConvertLongtoString(std::int64_t number) {
    // The magnitude as unsigned, so that the smallest value has one too.
    const auto raw = static_cast<std::uint64_t>(number);
    // Unsigned subtraction wraps, so -5 gives 5 and the smallest value gives 2^63 without signed
    // overflow.
    const std::uint64_t magnitude = number < 0 ? 0 - raw : raw;
    const std::string grouped = Group(std::to_string(magnitude), ',');
    return number < 0 ? "-" + grouped : grouped;
}

std::string Utils::ConvertMoney(int gold) {
    // 15000 gives "15 K" and 12345 gives "12.345 K"; smaller and negative amounts stay plain.
    if (gold > 10000 && gold < 1000000) return ShortestText(static_cast<float>(gold) / 1000.f) + " K";
    if (gold > 1000000) return ShortestText(static_cast<float>(gold) / 1000000.f) + " M";
    return std::to_string(gold);
}

std::string Utils::GetCompactNumber(double rawNumber) {
    // Comparisons with NaN are false, so without this it would fall through to the billions line.
    if (std::isnan(rawNumber)) return "0";
    // Floor rounds down, so 999.9 gives "999" and -0.5 gives "-1". The lower limit keeps the cast
    // within long long, even for negative infinity.
    if (rawNumber < 1000) return std::to_string(static_cast<long long>(std::floor(std::max(rawNumber, -9.0e18))));
    if (rawNumber < 1e6) return OneDecimal(rawNumber / 1e3, "K");
    if (rawNumber < 1e9) return OneDecimal(rawNumber / 1e6, "M");
    return OneDecimal(rawNumber / 1e9, "B");
}

int Utils::Random(int min, int max) {
    if (max < min) return min;
    // Both ends can be drawn, while Range leaves out its upper end: 1 and 6 become Range(1, 7).
    if (max < INT_MAX) return plat::Random::Range(min, max + 1);
    if (min > INT_MIN) return plat::Random::Range(min - 1, max) + 1; // max + 1 would wrap
    return plat::Random::Range(min, max); // the whole int range: all but the top value
}

// The entries are weights and need not add up to 1: with {1, 3} a roll up to 1 picks index 0 and
// the rest, up to 4, picks index 1.
int Utils::RollChance(const std::vector<float>& chances) {
    float total = 0;
    for (float c : chances) total += c;
    // Starting above 0 keeps a leading weight of 0 from being picked: for {0, 1} a roll of 0 would
    // match index 0.
    const float roll = plat::Random::Range(0.001f, total);
    float running = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        running += chances[i];
        if (running >= roll) return static_cast<int>(i);
    }
    // Reached for an empty list, so callers must check before indexing.
    return -1;
}

int Utils::RollEqualChance(int totalChances) {
    // Must come before the cast, which would turn a negative count into a huge size.
    if (totalChances <= 0) return -1;
    return RollChance(std::vector<float>(static_cast<size_t>(totalChances), 1.f / static_cast<float>(totalChances)));
}

std::string Utils::RandomName() {
    // The last entry of either list is never drawn, as the game always did.
    const auto given = plat::Random::Range(0, static_cast<int>(kGivenNames.size()) - 1);
    const auto family = plat::Random::Range(0, static_cast<int>(kFamilyNames.size()) - 1);
    return std::string(kGivenNames[static_cast<size_t>(given)]) + " " + kFamilyNames[static_cast<size_t>(family)];
}

// Height at x of the line through a and b, also beyond the two points: (0, 0) and (10, 20) at x =
// 5 give 10.
float Utils::GetYInVectorIntoTwoPoint(plat::Vec2 a, plat::Vec2 b, float x) {
    // A vertical line has no single height and would divide by zero, so a's is used.
    if (b.x == a.x) return a.y;
    return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

float Utils::GetZangleFromTwoPosition(const plat::Transform* fromTrans, const plat::Transform* toTrans) {
    if (fromTrans == nullptr || toTrans == nullptr) return 0;
    const plat::Vec3 d = toTrans->position() - fromTrans->position();
    return Angle360(d.x, d.y);
}

// Same as the Z version, but measured in the x-z plane.
float Utils::GetYangleFromTwoPosition(const plat::Transform* fromTrans, const plat::Transform* toTrans) {
    if (fromTrans == nullptr || toTrans == nullptr) return 0;
    const plat::Vec3 d = toTrans->position() - fromTrans->position();
    return Angle360(d.x, d.z);
}

float Utils::GetAngleFromTwoPosition(const plat::Transform* fromTrans, const plat::Transform* toTrans,
                                     int axisMove) {
    if (axisMove == 0) return GetZangleFromTwoPosition(fromTrans, toTrans);
    if (axisMove == AXIS_X_AND_Z) return GetYangleFromTwoPosition(fromTrans, toTrans);
    return 0;
}

float Utils::Get360Angle(float angle) {
    // Exactly 360 is kept, not folded to 0.
    if (angle >= 0 && angle <= 360) return angle;
    // fmod rather than repeated steps of 360, so that a huge angle cannot loop for long.
    float r = std::fmod(angle, 360.f);
    // fmod keeps the sign: -450 leaves -90, which becomes 270.
    if (r < 0) r += 360.f;
    return r;
}

// Measured from the x axis within -180..180, unlike Angle360: a target straight above gives 90.
float Utils::Get2DRotationToward(plat::Vec2 targetPos, plat::Vec2 fromPos) {
    return std::atan2(targetPos.y - fromPos.y, targetPos.x - fromPos.x) * Rad2Deg;
}

void Utils::SetText(plat::GameObject* obj, const std::string& txt) {
    // Only the first child is searched; a text on obj itself is left alone.
    plat::GameObject* first = obj ? obj->Child(0) : nullptr;
    if (plat::Text* text = first ? first->GetComponent<plat::Text>() : nullptr) text->text = txt;
}

plat::SpriteInfo Utils::LoadSprite(std::string_view pathName) { return plat::Sprites::Get(pathName); }

std::vector<plat::SpriteInfo> Utils::LoadListSprite(std::string_view path) { return plat::Sprites::Under(path); }

plat::GameObject* Utils::CreateObjectFromResource(std::string_view path, plat::Vec3 pos) {
    plat::Scene* scene = plat::Scene::Current();
    const plat::TemplateLibrary* library = scene ? scene->FindExtension<plat::TemplateLibrary>() : nullptr;
    const plat::Template* found = library ? library->Find(path) : nullptr;
    // No scene, no library and an unknown path all end here, so callers must expect null.
    if (found == nullptr) {
        plat::Log::Error("CreateObjectFromResource: no object at '", path, "'");
        return nullptr;
    }
    return &plat::Instantiate(*scene, *found, pos);
}

plat::GameObject* Utils::CreateObjectFromResource(const plat::Template& obj, float x, float y) {
    plat::Scene* scene = plat::Scene::Current();
    if (scene == nullptr || !obj) {
        plat::Log::Error("CreateObjectFromResource: no scene or no template");
        return nullptr;
    }
    return &plat::Instantiate(*scene, obj, {x, y, 0});
}

// The template and the point are taken by value because the coroutine uses them after its first
// wait, when the caller's own may be gone.
plat::Routine Utils::InsObject(float t, plat::Template obj, plat::Vec3 point, float time) {
    co_await plat::Wait(t);
    plat::GameObject* copy = CreateObjectFromResource(obj, point.x, point.y);
    if (copy == nullptr) co_return;
    // The creation call takes only x and y and puts the copy at z 0; this restores the full point.
    copy->transform().SetPosition(point);
    // A weak handle, since the copy may be destroyed by others during the wait; it then reads as
    // null and nothing is destroyed twice.
    const plat::Ref<plat::GameObject> made = copy->ref();
    co_await plat::Wait(time);
    if (plat::GameObject* still = made.get()) still->scene().Destroy(*still);
}

// Scales from a layout 800 wide: on a 1600-wide screen 10 becomes 20. ResizeHeight does the same
// from 480.
float Utils::ResizeWidth(float width) { return width * static_cast<float>(plat::Screen::width()) / 800.f; }

float Utils::ResizeHeight(float height) { return height * static_cast<float>(plat::Screen::height()) / 480.f; }

void Utils::SetReSizeFont(plat::Text& guiText) {
    // The division is in whole numbers, so the factor moves in steps: 1600 gives 1 and 2400 gives
    // 1.5. It applies to the current font size, so a second call scales again.
    const float factor = static_cast<float>(plat::Screen::width() / 800) * 0.5f;
    guiText.fontSize = plat::SaturatingToInt(std::floor(static_cast<float>(guiText.fontSize) * factor));
}

void Utils::IsConnection(plat::HttpClient& client, const std::string& address, std::function<void(bool)> done) {
    plat::HttpRequest request;
    request.url = address;
    request.connectTimeoutSeconds = 5;
    request.totalTimeoutSeconds = 10;
    request.maxBytes = 1u << 20;
    client.Get(std::move(request), [done = std::move(done)](const plat::HttpResponse& response) {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (done) done(response.ok());
    });
}

void Utils::SetActiveObject(plat::GameObject* obj, bool isActive) {
    if (obj != nullptr) obj->SetActive(isActive);
}

void Utils::SetParent(plat::GameObject* child, plat::GameObject* parent) {
    // A null parent leaves the child where it is; it doesn't detach it.
    if (child != nullptr && parent != nullptr) child->SetParent(parent);
}

// Takes the parent first, the reverse of SetParent.
void Utils::Parent(plat::GameObject* objParent, plat::GameObject* objChild) { SetParent(objChild, objParent); }

std::string Utils::CapitalizeFirstLetter(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// The last digit: 27 gives 7.
int Utils::demhieuso(int h) { return h < 9 ? h : h % 10; }

// The count of whole tens, not one digit: 27 gives 2 and 123 gives 12.
int Utils::demhangchuc(int N) { return N < 10 ? 0 : N / 10; }

bool Utils::GetStringToInt(std::string_view text, int& a, int& b, int& c) {
    if (text.empty()) return false;
    std::vector<std::string_view> parts;
    // Each dash separates, so none is read as a minus sign; "1-2-3" gives three parts.
    for (size_t start = 0;;) {
        const size_t dash = text.find('-', start);
        parts.push_back(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    if (parts.size() < 3) {
        plat::Log::Error("GetStringToInt: '", text, "' has ", parts.size(), " parts, three needed");
        return false;
    }
    // A part that is no number becomes 0 and the call still succeeds. Parts after the third are
    // ignored, and a, b and c stay untouched when false is returned.
    a = GetInt(parts[0]);
    b = GetInt(parts[1]);
    c = GetInt(parts[2]);
    return true;
}

bool Utils::IsValidEmail(std::string_view email) {
    // Local part: word characters and the other symbols an address may hold; then either
    // dot-separated labels ending in a 2- to 4-letter top level, or a dotted IPv4 address.
    static const std::regex pattern(
        R"(^[A-Za-z0-9_!#$%&'*+/=?^`{|}~-]+(\.[A-Za-z0-9_!#$%&'*+/=?^`{|}~-]+)*)"
        R"(@(([A-Za-z0-9_-]+\.)+[A-Za-z]{2,4}|\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3})$)");
    // The pattern is static because building a regex is costly; it is built on the first call and
    // reused.
    return std::regex_match(email.begin(), email.end(), pattern);
}

} // namespace Core::Util
