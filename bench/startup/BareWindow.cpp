// The floor of the start-up budget: it links what the app links, opens a window and shows one empty frame.
#include <SDL.h>

#include <cstdlib>

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}
