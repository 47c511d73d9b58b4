#pragma once
// Where a frame is drawn: a resizable window, or an offscreen picture for headless runs and tests.
// Both draw through the same renderer; a capture reads back what was drawn last.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A frame read back from a display. Row 0 is the top row, as in the PNG file.
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

class Display {
public:
    struct Impl; // the SDL objects, seen only inside platform/render

    // An offscreen picture of this many pixels (the software renderer).
    static std::unique_ptr<Display> Offscreen(int width, int height);
    // A window with a vsynced renderer, or null with `error` when there is no display to open it on
    // (no DISPLAY or WAYLAND_DISPLAY, a dummy video driver, or SDL video failing to start).
    // `onScreenlessDriver` opens it on SDL's dummy or offscreen driver as well: a real window object
    // with its event queue, shown nowhere (tests of the window path).
    static std::unique_ptr<Display> Window(const std::string& title, int width, int height, std::string& error,
                                           bool onScreenlessDriver = false);

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool windowed() const;
    // The drawing size in pixels; a window's follows its size (see RefreshSize).
    int width() const;
    int height() const;
    // Rereads a window's drawing size after it was resized; true when it changed.
    bool RefreshSize();

    // Ends the frame drawn since the last Present: a window shows it; offscreen, every queued
    // drawing command is carried out (the picture stays as it is until the next frame).
    void Present();
    // What was drawn last: the offscreen picture, or the window's frame before Present.
    Capture Read() const;
    bool SavePng(const std::string& path, std::string& error) const;

    Impl& impl() { return *impl_; }

private:
    explicit Display(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Writes a capture as a PNG file (8-bit RGBA).
bool WritePng(const Capture& capture, const std::string& path, std::string& error);
// The same PNG in memory; safe on any thread (it touches no display).
bool EncodePng(const Capture& capture, std::string& png, std::string& error);

} // namespace plat
