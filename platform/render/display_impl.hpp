#pragma once
// Internal to platform/render: the SDL objects behind a Display.
#include <SDL.h>

#include "platform/render/display.hpp"

namespace plat {

struct Display::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; // the offscreen picture
    bool videoStarted = false;      // this display holds a reference on SDL's video subsystem
    int width = 0;
    int height = 0;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl();
};

} // namespace plat
