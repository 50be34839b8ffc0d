// State shared by the SDL2 implementations of the platform layer.
#pragma once
#include <SDL.h>

extern SDL_Window* sdlWindow; // the game window, null before creation and after destruction
extern bool sdlRenderReset;   // the renderer lost its textures; the next present restores them

// Starts the SDL subsystems in flags once; returns true when they run.
bool sdlEnsure(Uint32 flags);
// Takes a mouse motion, button or wheel event off the event pump (mouse_sdl.cpp).
void sdlMouseEvent(const SDL_Event& event);
