#pragma once
// Internal to platform/render: text through SDL2_ttf with the DejaVu fonts. Fonts are opened
// once per pixel size and weight; each laid-out text and each drawn run is cached as a texture
// and dropped after it has gone unused for a while.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.hpp"

namespace plat {

// A piece of text in one style, as rich-text parsing gives it.
struct StyledRun {
    std::string text;
    Color color;
    bool bold = false;
    int pixelSize = 16;
};

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextBox {
    float width = 0; // pixels; wrapping width when `wrap`
    float height = 0;
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;
};

// One drawn run: a white texture tinted by `color`, at (x, y) from the box's top-left.
struct TextPiece {
    std::shared_ptr<struct GlyphRun> run;
    float x = 0, y = 0;
    Color color;
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    float width = 0, height = 0; // of the text itself
};

struct GlyphRun {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    GlyphRun() = default;
    GlyphRun(const GlyphRun&) = delete;
    GlyphRun& operator=(const GlyphRun&) = delete;
    ~GlyphRun();
};

class TextEngine {
public:
    explicit TextEngine(SDL_Renderer* renderer);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    bool ready() const { return ready_; }
    const TextLayout& Layout(const std::vector<StyledRun>& runs, const TextBox& box);
    // Drops what has not been used for a while; call once per frame.
    void EndFrame();

    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

private:
    struct LayoutEntry {
        TextLayout layout;
        long lastUsed = 0;
    };
    struct RunEntry {
        std::shared_ptr<GlyphRun> run;
        long lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize, bool bold);
    std::shared_ptr<GlyphRun> Run(const std::string& text, int pixelSize, bool bold);
    TextLayout Build(const std::vector<StyledRun>& runs, const TextBox& box);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    std::string regularPath_, boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::unordered_map<std::string, RunEntry> runs_;
    std::unordered_map<std::string, LayoutEntry> layouts_;
    long frame_ = 0;
};

} // namespace plat
