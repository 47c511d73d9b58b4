#pragma once
// The core framework's small helpers: lenient parsing, number formatting, random picks,
// angles and a few text and scene helpers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/routine.hpp"
#include "platform/ui/sprite.hpp"

namespace plat {
class GameObject;
class HttpClient;
class Text;
class Transform;
struct SpriteInfo;
struct Template;
} // namespace plat

namespace Core::Util {

class Utils {
public:
    // Lenient parsing: white space at both ends is trimmed, a leading sign is allowed, and any
    // failure (empty or missing text, letters, a fraction where an integer is wanted, overflow)
    // gives 0 / false. A null pointer is a missing text.
    static int GetInt(std::string_view num);
    static int GetInt(const char* num);
    static std::int64_t GetLong(std::string_view num);
    static float GetFloat(std::string_view f);
    static float GetFloat(const char* f);
    static double GetDouble(std::string_view d);
    static bool IsInt(std::string_view num);
    static bool IsFloat(std::string_view f);
    static bool IsDouble(std::string_view d);
    // "true" or "false" in any letter case; false when the text is neither.
    static bool IsBool(std::string_view data);

    // "." before every group of three characters from the right that has a character before it:
    // "1234567" gives "1.234.567", "999" stays. A leading "-" stays in front: "-1234" gives "-1.234".
    static std::string ConvertToMoneyString(std::string_view str);
    // The decimal text grouped the same way with ",".
    static std::string ConvertLongtoString(std::int64_t number);
    // 10001..999999 as thousands ("15 K"), above 1000000 as millions ("2.5 M"), otherwise plain.
    static std::string ConvertMoney(int gold);
    // "999", "1.5K", "2.0M", "3.1B".
    static std::string GetCompactNumber(double rawNumber);

    // From min to max, both included.
    static int Random(int min, int max);
    // The first index whose running sum of chances reaches a draw from 0.001 to the total; -1 if none.
    static int RollChance(const std::vector<float>& chances);
    static int RollEqualChance(int totalChances);
    // A given name and a family name joined by a space.
    static std::string RandomName();

    // Degrees per radian as the game uses it.
    static constexpr float Rad2Deg = 57.29578f;
    static constexpr int AXIS_X_AND_Z = 1;
    // The y of the line through a and b at x (a.y when the line is vertical).
    static float GetYInVectorIntoTwoPoint(plat::Vec2 a, plat::Vec2 b, float x);
    // -(atan2(dx, dy) in 0..360 degrees); 0 when either transform is missing.
    static float GetZangleFromTwoPosition(const plat::Transform* fromTrans, const plat::Transform* toTrans);
    // The same with dz in place of dy.
    static float GetYangleFromTwoPosition(const plat::Transform* fromTrans, const plat::Transform* toTrans);
    // Axis 0: the z angle; AXIS_X_AND_Z: the y angle; anything else 0.
    static float GetAngleFromTwoPosition(const plat::Transform* fromTrans, const plat::Transform* toTrans,
                                         int axisMove);
    static float Get360Angle(float angle);
    static float Get2DRotationToward(plat::Vec2 targetPos, plat::Vec2 fromPos);

    // Sets the text of the object's first child, when it has one with a text.
    static void SetText(plat::GameObject* obj, const std::string& txt);
    static void SetActiveObject(plat::GameObject* obj, bool isActive);
    // A sprite by resource path (one the renderer draws from its name when no file has it), and
    // the sprites under a folder.
    static plat::SpriteInfo LoadSprite(std::string_view pathName);
    static std::vector<plat::SpriteInfo> LoadListSprite(std::string_view path);
    // A copy of the template registered at `path` in the current scene, at `pos`; null (logged)
    // when there is none.
    static plat::GameObject* CreateObjectFromResource(std::string_view path, plat::Vec3 pos);
    // A copy of a template at (x, y, 0), unrotated.
    static plat::GameObject* CreateObjectFromResource(const plat::Template& obj, float x, float y);
    // A routine (start it on the owner that should carry it): waits t seconds, makes a copy of
    // obj at point, unrotated, and destroys that copy `time` seconds later. The copy goes with
    // the routine: an owner that goes inactive first leaves it in place.
    static plat::Routine InsObject(float t, plat::Template obj, plat::Vec3 point, float time);
    // width x screen width / 800; height x screen height / 480.
    static float ResizeWidth(float width);
    static float ResizeHeight(float height);
    // Font size x (screen width / 800, rounded down, x 0.5), rounded down.
    static void SetReSizeFont(plat::Text& guiText);
    // Whether `address` answers with a page (a 2xx status), told in a later frame. The game
    // configures no address: an empty one answers false.
    static void IsConnection(plat::HttpClient& client, const std::string& address, std::function<void(bool)> done);
    static void SetParent(plat::GameObject* child, plat::GameObject* parent);
    static void Parent(plat::GameObject* objParent, plat::GameObject* objChild);

    static std::string CapitalizeFirstLetter(std::string s);
    // The last decimal digit (values below 9 unchanged).
    static int demhieuso(int h);
    // N / 10 rounded down; 0 below 10.
    static int demhangchuc(int N);
    // Splits "a-b-c" and parses the first three parts into a, b and c. Fewer than three parts is
    // logged as an error and leaves the three untouched; an empty text does nothing. True when set.
    static bool GetStringToInt(std::string_view text, int& a, int& b, int& c);
    static bool IsValidEmail(std::string_view email);
};

} // namespace Core::Util
