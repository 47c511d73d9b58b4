#pragma once
// The core framework's small helpers: lenient parsing, number formatting, random picks,
// angles and a few text and scene helpers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace plat {
class GameObject;
class Transform;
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

    static void SetActiveObject(plat::GameObject* obj, bool isActive);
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
