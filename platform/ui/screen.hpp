#pragma once
// The size of the screen in pixels. The app sets it from the window; tests set any size.

namespace plat {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below one pixel are taken as one.
    static void SetSize(int w, int h) {
        width_ = w < 1 ? 1 : w;
        height_ = h < 1 ? 1 : h;
    }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

} // namespace plat
