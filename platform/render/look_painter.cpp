/*
 * Works out a picture for a sprite name on the CPU, pixel by pixel, into a new 32-bit surface.
 * PaintLook limits the size, finds the name's kind and main colour and, except for the plain white
 * look, hands a Canvas over the surface to one painter. Backgrounds are a function of position,
 * panels come from a signed distance, and icons and shape lists from inside tests at several
 * points per pixel, whose share of hits becomes alpha. Colours stay floats until Argb packs them,
 * without multiplying alpha into the channels.
 */
#include "platform/render/look_painter.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/procedural_looks.hpp"

namespace plat {
namespace {

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb c, float s) { return {std::min(1.f, c.r * s), std::min(1.f, c.g * s), std::min(1.f, c.b * s)}; }

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
std::uint32_t Argb(Rgb c, float alpha) {
    // The channels are widened before shifting, since a byte shifted by 24 as a signed int could
    // overflow. Opaque pure red packs to 0xffff0000, the layout of SDL_PIXELFORMAT_ARGB8888.
    return std::uint32_t{Byte(alpha)} << 24 | std::uint32_t{Byte(c.r)} << 16 | std::uint32_t{Byte(c.g)} << 8 | Byte(c.b);
}

// A small integer hash for scattering stars and buildings reproducibly.
std::uint32_t Hash(std::uint32_t x) {
    // Each step can be undone, so different inputs never share a result, and 0 stays 0. Overflow
    // in the products wraps.
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}
float Unit(std::uint32_t x) { return static_cast<float>(Hash(x) % 10000u) / 10000.f; }

// A view that does not own the surface. It writes whole 32-bit values, so the surface must have 32
// bits per pixel, and Set checks no bounds: callers loop within w() and h().
class Canvas {
public:
    Canvas(SDL_Surface* s) : s_(s) {}
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    void Set(int x, int y, std::uint32_t argb) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s_->pixels) + static_cast<ptrdiff_t>(y) * s_->pitch);
        row[x] = argb;
    }

private:
    SDL_Surface* s_;
};

// ---- backgrounds: (u, v) over the picture, v = 0 at the top; x = u * aspect keeps circles round.
Rgb BackgroundPixel(int number, float u, float v, float aspect) {
    const float x = u * aspect;
    switch (number) {
    case 1: { // meadow: sky and two rows of hills
        Rgb c = Mix({0.45f, 0.72f, 0.95f}, {0.85f, 0.93f, 1.f}, v);
        // v grows downwards, so past the wavy edge means below it. The second row is tested last
        // and paints over the first; their edges keep to 0.57..0.67 and 0.71..0.79 and never
        // cross.
        if (v > 0.62f + 0.05f * std::sin(u * 7.f + 1.f)) c = {0.42f, 0.68f, 0.33f};
        if (v > 0.75f + 0.04f * std::sin(u * 11.f)) c = {0.3f, 0.55f, 0.25f};
        return c;
    }
    case 2: { // sunset: a low sun over dark ground
        Rgb c = Mix({0.98f, 0.6f, 0.3f}, {0.45f, 0.22f, 0.45f}, v);
        const float dx = x - 0.7f * aspect, dy = v - 0.55f;
        if (dx * dx + dy * dy < 0.15f * 0.15f) c = {1.f, 0.88f, 0.45f};
        if (v > 0.8f) c = {0.22f, 0.12f, 0.2f};
        return c;
    }
    case 3: { // night: stars and a moon
        Rgb c = Mix({0.05f, 0.07f, 0.2f}, {0.12f, 0.15f, 0.32f}, v);
        const int cx = static_cast<int>(x * 40.f), cy = static_cast<int>(v * 40.f);
        // One number per cell of a grid, 40 cells to the picture's height, decides whether the
        // cell holds a star (about 12 in 100 do) and, with 1 and 2 added, where it sits. Pixels of
        // a cell agree without any stored list.
        const std::uint32_t cell = static_cast<std::uint32_t>(cx * 7919 + cy * 104729);
        if (Unit(cell) < 0.12f) {
            const float sx = (static_cast<float>(cx) + Unit(cell + 1)) / 40.f, sy = (static_cast<float>(cy) + Unit(cell + 2)) / 40.f;
            if (std::abs(sx - x) < 0.003f && std::abs(sy - v) < 0.003f * aspect) c = {1, 1, 0.9f};
        }
        const float dx = x - 0.2f * aspect, dy = v - 0.22f;
        if (dx * dx + dy * dy < 0.09f * 0.09f) c = {0.95f, 0.95f, 0.82f};
        return c;
    }
    case 4: { // field: diagonal stripes
        const bool band = static_cast<int>(std::floor((x + v) * 8.f)) % 2 == 0;
        return Scale(Mix({0.35f, 0.7f, 0.4f}, {0.2f, 0.5f, 0.3f}, v), band ? 1.f : 0.85f);
    }
    case 5: { // desert: dunes under a pale sky
        Rgb c = Mix({0.98f, 0.93f, 0.75f}, {0.95f, 0.8f, 0.55f}, v);
        if (v > 0.55f + 0.08f * std::sin(u * 5.f + 2.f)) c = {0.88f, 0.68f, 0.38f};
        if (v > 0.72f + 0.06f * std::sin(u * 8.f)) c = {0.78f, 0.55f, 0.3f};
        return c;
    }
    case 6: { // city: a skyline with lit windows
        Rgb c = Mix({0.35f, 0.4f, 0.55f}, {0.7f, 0.6f, 0.6f}, v);
        const int column = static_cast<int>(u * 18.f);
        const float top = 0.35f + 0.4f * Unit(static_cast<std::uint32_t>(column) + 77u);
        if (v > top) {
            c = {0.15f, 0.16f, 0.22f};
            const float wx = std::fmod(u * 18.f * 4.f, 1.f), wy = std::fmod(v * 30.f, 1.f);
            // The key holds the column and the row but not which of the four windows it is, so a
            // building's windows on one row are lit or dark together.
            if (wx > 0.35f && wx < 0.65f && wy > 0.3f && wy < 0.7f &&
                Unit(static_cast<std::uint32_t>(column * 131 + static_cast<int>(v * 30.f))) < 0.5f)
                c = {0.95f, 0.85f, 0.45f};
        }
        return c;
    }
    case 7: { // rings around the middle
        const float dx = x - 0.5f * aspect, dy = v - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        const bool ring = static_cast<int>(std::floor(r * 14.f)) % 2 == 0;
        return Scale(Mix({0.8f, 0.25f, 0.25f}, {0.45f, 0.1f, 0.15f}, std::min(1.f, r * 1.5f)), ring ? 1.f : 0.8f);
    }
    default: { // tiles: a checkerboard
        // Adding the two cell numbers flips the parity on each step across or down. Number 8 lands
        // here, as does any number without a case.
        const bool tile = (static_cast<int>(std::floor(x * 10.f)) + static_cast<int>(std::floor(v * 10.f))) % 2 == 0;
        return Scale(Mix({0.2f, 0.65f, 0.65f}, {0.1f, 0.4f, 0.45f}, v), tile ? 1.f : 0.88f);
    }
    }
}

void PaintBackground(Canvas& c, int number) {
    const float aspect = static_cast<float>(c.w()) / static_cast<float>(c.h());
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x)
            c.Set(x, y, Argb(BackgroundPixel(number, (static_cast<float>(x) + 0.5f) / static_cast<float>(c.w()),
                                              (static_cast<float>(y) + 0.5f) / static_cast<float>(c.h()), aspect), 1));
}

// Signed distance from a point to a rounded rectangle centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius) {
    // The box is shrunk by the radius and the radius is subtracted from the distance to it, which
    // rounds the corners. With half sizes 50 and 20 and radius 6, the point (50, 0) gives q = (6,
    // -14) and distance 0, while the centre gives -14 - 6 = -20.
    const float qx = std::abs(px) - halfW + radius, qy = std::abs(py) - halfH + radius;
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

void PaintPanel(Canvas& c, Rgb base, float radiusShare, bool shaded) {
    const float w = static_cast<float>(c.w()), h = static_cast<float>(c.h());
    const float radius = std::min(w, h) * radiusShare;
    const float border = std::max(1.5f, std::min(w, h) * 0.06f);
    // Pixels farther than this from both edges are the plain body: no corner, border or edge.
    const float deep = std::max(radius, border + 0.5f);
    for (int y = 0; y < c.h(); ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / h;
        const Rgb body = shaded ? Scale(base, 1.18f - 0.36f * v) : base;
        const float py = static_cast<float>(y) + 0.5f - h / 2;
        const bool deepRow = std::abs(py) <= h / 2 - deep;
        const std::uint32_t bodyArgb = Argb(body, 1);
        for (int x = 0; x < c.w(); ++x) {
            const float px = static_cast<float>(x) + 0.5f - w / 2;
            // Here d would be at most -(border + 0.5), giving alpha 1 and edge 0, so writing the
            // body colour directly matches the full calculation and skips a square root.
            if (deepRow && std::abs(px) <= w / 2 - deep) {
                c.Set(x, y, bodyArgb);
                continue;
            }
            const float d = RoundedBoxDistance(px, py, w / 2, h / 2, radius);
            // A one-pixel ramp across the outline smooths it: d = -0.5 is solid, 0 is half
            // covered, 0.5 is empty.
            const float alpha = std::clamp(0.5f - d, 0.f, 1.f);
            const float edge = std::clamp(d + border + 0.5f, 0.f, 1.f); // 1 on the border
            c.Set(x, y, Argb(Mix(body, Scale(base, 0.6f), edge), alpha));
        }
    }
}

// ---- icons: shapes on [-1, 1]^2 with y up; each answers whether a point is inside.
bool InPolygon(float x, float y, const float* xy, int n) {
    // Counts the edges crossed by a ray going right from the point; an odd count means inside.
    // Zero corners give false.
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        // One end must be above the ray and the other not. This skips level edges, so yj - yi is
        // never 0 in the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

bool Star(float x, float y) {
    float pts[20];
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and steps 36 degrees, alternating tips and notches. The top tip
        // reaches farther than the lowest ones, so the star is moved down by 0.05 to sit centred.
        const float a = 1.5707963f + static_cast<float>(i) * 0.6283185f;
        const float r = i % 2 == 0 ? 0.95f : 0.42f;
        pts[2 * i] = std::cos(a) * r;
        pts[2 * i + 1] = std::sin(a) * r - 0.05f;
    }
    return InPolygon(x, y, pts, 10);
}
bool Heart(float x, float y) {
    x *= 1.2f;
    // Enlarging the coordinates shrinks the heart to fit the square, and the offset lowers it: the
    // curve's bottom tip at -1 is drawn at y = -0.92.
    y = y * 1.25f + 0.15f;
    const float a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
}
bool Circle(float x, float y) { return x * x + y * y < 0.85f; }
bool Diamond(float x, float y) { return std::abs(x) * 1.25f + std::abs(y) < 0.95f; }
bool Triangle(float x, float y) {
    const float pts[] = {-0.55f, 0.8f, 0.85f, 0.f, -0.55f, -0.8f};
    return InPolygon(x, y, pts, 3);
}
bool Cross(float x, float y) { return (std::abs(x - y) < 0.32f || std::abs(x + y) < 0.32f) && std::abs(x) < 0.75f && std::abs(y) < 0.75f; }
bool PauseBars(float x, float y) { return std::abs(y) < 0.8f && std::abs(x) > 0.15f && std::abs(x) < 0.6f; }
bool Lock(float x, float y) {
    const bool body = std::abs(x) < 0.65f && y > -0.85f && y < 0.1f;
    const float r = std::sqrt(x * x + (y - 0.1f) * (y - 0.1f));
    return body || (y > 0.1f && r > 0.3f && r < 0.5f);
}
bool Gear(float x, float y) {
    const float r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
    if (r < 0.25f) return false;
    return r < 0.6f || (r < 0.9f && std::cos(a * 8.f) > 0.35f);
}
bool Note(float x, float y) {
    const float dx = x + 0.25f, dy = y + 0.55f;
    return dx * dx + dy * dy * 1.6f < 0.12f || (x > 0.0f && x < 0.13f && y > -0.55f && y < 0.8f) ||
           (x > 0.0f && x < 0.55f && y > 0.55f && y < 0.8f);
}
bool Arrow(float x, float y) {
    const float pts[] = {-0.85f, 0.f, -0.1f, 0.75f, -0.1f, 0.3f, 0.8f, 0.3f, 0.8f, -0.3f, -0.1f, -0.3f, -0.1f, -0.75f};
    return InPolygon(x, y, pts, 7);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

using Shape = bool (*)(float, float);

Shape ShapeOf(Glyph glyph) {
    switch (glyph) {
    case Glyph::Circle: return Circle;
    case Glyph::Star: return Star;
    case Glyph::Heart: return Heart;
    case Glyph::Lock: return Lock;
    case Glyph::Cross: return Cross;
    case Glyph::Triangle: return Triangle;
    case Glyph::PauseBars: return PauseBars;
    case Glyph::Note: return Note;
    case Glyph::Gear: return Gear;
    case Glyph::Diamond: return Diamond;
    case Glyph::Arrow: return Arrow;
    }
    return Circle;
}

// The registered glyph of the name, else one of four picked by the name.
Shape PickShape(std::string_view spriteName) {
    if (const std::optional<Glyph> glyph = GlyphOf(spriteName)) return ShapeOf(*glyph);
    // Reached when the name holds no registered word. Hashing the lowered name makes spellings
    // that differ only in case pick the same shape.
    static const Shape fallback[] = {Circle, Diamond, Star, Triangle};
    return fallback[std::hash<std::string>{}(Lower(spriteName)) % 4];
}

// The shorter side of the picture maps to [-1, 1], so the shape keeps its proportions and the
// longer side gets empty margins.
void PaintIcon(Canvas& c, Shape shape, Rgb base) {
    const float w = static_cast<float>(c.w()), h = static_cast<float>(c.h());
    const float side = std::min(w, h);
    constexpr int kSamples = 2; // per axis
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
            int inner = 0, outer = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples - w / 2) / (side / 2);
                    const float py = -(static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples - h / 2) / (side / 2);
                    if (shape(px, py)) {
                        ++outer;
                        // The same shape at 86 percent size marks the fill; points in the full
                        // shape only form the darker outline.
                        if (shape(px / 0.86f, py / 0.86f)) ++inner;
                    }
                }
            const float all = kSamples * kSamples;
            const float alpha = static_cast<float>(outer) / all;
            // Divided by the covered samples, not by all four, so a partly covered pixel keeps its
            // colour and only its alpha drops. Three hits with one inside give alpha 0.75 and fill
            // 0.33.
            const float fill = outer ? static_cast<float>(inner) / static_cast<float>(outer) : 0;
            c.Set(x, y, Argb(Mix(Scale(base, 0.45f), base, fill), alpha));
        }
}

// ---- shape looks: the source's shapes, fitted into the picture with a small margin.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // t is the nearest point's place along the segment, held to its ends, so a thick line gets
    // round caps. Equal ends give len2 = 0 and act as a dot. For p = (3, 4) and a segment from (0,
    // 0) to (10, 0), t is 0.3 and the distance 4.
    const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.f, 1.f) : 0.f;
    return Length(p - (a + ab * t));
}

// `xy`: the corners of a polygon or rectangle as x, y pairs.
bool Covers(const SlotShape& s, const std::vector<float>& xy, Vec2 p) {
    // A circle or line with too few points covers nothing. A rectangle is tested as a polygon, so
    // its corners must be listed in order around it.
    switch (s.kind) {
    case ShapeKind::Circle: return !s.points.empty() && Length(p - s.points[0]) <= s.radius;
    case ShapeKind::Line: return s.points.size() >= 2 && SegmentDistance(p, s.points[0], s.points[1]) <= s.width / 2;
    case ShapeKind::Rect:
    case ShapeKind::Polygon: return InPolygon(p.x, p.y, xy.data(), static_cast<int>(xy.size() / 2));
    }
    return false;
}

void PaintShapes(Canvas& c, const std::vector<SlotShape>& shapes) {
    // Starting inside out lets the first point set both limits. A shape without points keeps its
    // inverted box, which no sample can be in, and leaves the overall bounds alone.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    std::vector<std::vector<float>> corners;
    std::vector<std::pair<Vec2, Vec2>> bounds; // per shape, to skip the shapes far from a point
    for (const SlotShape& s : shapes) {
        auto& xy = corners.emplace_back();
        auto& [low, high] = bounds.emplace_back(Vec2{1e30f, 1e30f}, Vec2{-1e30f, -1e30f});
        const float reach = s.kind == ShapeKind::Circle ? s.radius : s.kind == ShapeKind::Line ? s.width / 2 : 0;
        for (Vec2 q : s.points) {
            xy.insert(xy.end(), {q.x, q.y});
            low = {std::min(low.x, q.x - reach), std::min(low.y, q.y - reach)};
            high = {std::max(high.x, q.x + reach), std::max(high.y, q.y + reach)};
        }
        lo = {std::min(lo.x, low.x), std::min(lo.y, low.y)};
        hi = {std::max(hi.x, high.x), std::max(hi.y, high.y)};
    }
    const float w = static_cast<float>(c.w()), h = static_cast<float>(c.h());
    // The lower limit avoids dividing by 0 when the bounds shrink to one point.
    const float span = std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f});
    // The larger extent fills 86 percent of the shorter side. Bounds of 4 x 2 in a 64 x 64 picture
    // give 13.76 pixels per unit, so about 55 x 28 pixels.
    const float unit = std::min(w, h) * 0.86f / span; // pixels per shape unit
    const Vec2 mid = (lo + hi) * 0.5f;
    constexpr int kSamples = 3; // per axis
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
            Rgb sum{0, 0, 0};
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Vec2 p{mid.x + (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples - w / 2) / unit,
                                 mid.y - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples - h / 2) / unit};
                    // Walking backwards and stopping at the first hit finds the shape drawn last.
                    // Shapes with alpha 0 are passed over though they counted in the bounds; one
                    // with alpha above 0 hides what is behind it.
                    for (size_t k = shapes.size(); k-- > 0;) // the front shape shows
                        if (shapes[k].color.a > 0 && p.x >= bounds[k].first.x && p.y >= bounds[k].first.y && p.x <= bounds[k].second.x &&
                            p.y <= bounds[k].second.y && Covers(shapes[k], corners[k], p)) {
                            sum = {sum.r + shapes[k].color.r, sum.g + shapes[k].color.g, sum.b + shapes[k].color.b};
                            ++covered;
                            break;
                        }
                }
            // Colour is averaged over hits and alpha over all nine samples; the minimum of 1
            // avoids 0 / 0 on empty pixels.
            const float n = static_cast<float>(std::max(covered, 1));
            c.Set(x, y, Argb({sum.r / n, sum.g / n, sum.b / n}, static_cast<float>(covered) / (kSamples * kSamples)));
        }
}

} // namespace

SDL_Surface* PaintLook(std::string_view spriteName, int w, int h, const ShapeLookSource& shapes) {
    // The surface can differ from the requested size: 0 becomes 1, which also keeps the divisions
    // by width and height valid, and 5000 becomes 2048.
    w = std::clamp(w, 1, 2048);
    h = std::clamp(h, 1, 2048);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    Canvas canvas(surface);
    const Color main = LookColor(spriteName);
    const Rgb base{main.r, main.g, main.b};
    switch (ClassifySprite(spriteName)) {
    case LookKind::Plain: SDL_FillRect(surface, nullptr, 0xffffffffu); break;
    case LookKind::Background: PaintBackground(canvas, BackgroundNumber(spriteName)); break;
    case LookKind::Button: PaintPanel(canvas, base, 0.3f, true); break;
    case LookKind::Icon: {
        // An empty std::function would throw if called, so it is tested first. An empty list falls
        // back to a glyph picked from the name.
        const std::vector<SlotShape> own = shapes ? shapes(spriteName) : std::vector<SlotShape>{};
        if (own.empty()) PaintIcon(canvas, PickShape(spriteName), base);
        else PaintShapes(canvas, own);
        break;
    }
    case LookKind::Panel: PaintPanel(canvas, base, 0.12f, false); break;
    }
    return surface;
}

} // namespace plat
