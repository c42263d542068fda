/*
 * Times the same field of turning sprites drawn in two ways, by the engine as scene nodes and by a
 * plain SDL renderer. runSpriteRace launches a headless engine, makes one list of random starts
 * and gives it to both sides, which then take turns. Each side has a GL context of its own, so the
 * engine's must be made current again before its frame. The draw calls are counted afterwards,
 * over one more engine frame.
 */
#include "Tools/Bench/SpriteRace.h"

#include "Engine/Action/Actions.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "Tools/Bench/Timing.h"
#include "Tools/Robot/Headless/HeadlessEngine.h"

#include <SDL.h>

#include <stdexcept>

namespace bench
{

using namespace engine;

namespace
{

constexpr int spriteCount = 5000;
constexpr int spriteSide = 32;
constexpr float degreesPerSecond = 90;

struct Start
{
    Vec2 position;
    float degrees;
};

Bitmap softDisc()
{
    Bitmap disc(spriteSide, spriteSide);
    for (int i = 0; i < spriteSide * spriteSide; ++i)
    {
        const Vec2 pixel(i % spriteSide, i / spriteSide);
        // The depth inside the rim: 16 at the centre pixel (16, 16), about -6.6 at the corner (0,
        // 0). A depth of 1 gives 64, and the values handed to channel run from about -424 to 1024.
        const float inside = spriteSide / 2.0f - distanceBetween(pixel, Vec2(spriteSide / 2));
        disc.pixels()[i] = {242, std::uint8_t(pixel.x * 8), 156, Color::channel(inside * 64)};
    }
    return disc;
}

class SdlSprites
{
public:
    SdlSprites(Size screen, std::vector<Start> starts) : _height(screen.height), _starts(std::move(starts))
    {
        // The driver and batching are read when the renderer is made and the scale quality when
        // the texture is, so the hints come first. SDL leaves batching off by default once a
        // driver is named, hence the second hint.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        _window = SDL_CreateWindow("", 0, 0, int(screen.width), int(screen.height), SDL_WINDOW_OPENGL);
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, spriteSide, spriteSide);
        if (!_texture)
            throw std::runtime_error(SDL_GetError());
        SDL_UpdateTexture(_texture, nullptr, softDisc().pixels().data(), spriteSide * sizeof(Color));
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    }
    SdlSprites(const SdlSprites&) = delete;
    ~SdlSprites()
    {
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }

    void frame()
    {
        _turned += degreesPerSecond * robot::frameTime;
        SDL_RenderClear(_renderer);
        for (const auto& [position, degrees] : _starts)
        {
            // SDL wants the top left corner with y going down, while the places have y going up:
            // at a height of 960, y = 100 gives a top edge of 960 - 100 - 16 = 844.
            const SDL_FRect box{position.x - spriteSide / 2.0f, _height - position.y - spriteSide / 2.0f, spriteSide, spriteSide};
            SDL_RenderCopyExF(_renderer, _texture, nullptr, &box, degrees + _turned, nullptr, SDL_FLIP_NONE);
        }
        // Batched copies are merely queued until here; without the flush the wait below would not
        // cover them.
        SDL_RenderFlush(_renderer);
        // It waits for whichever context is current, and that is now this one.
        director().view()->finish();
    }

private:
    float _height;
    std::vector<Start> _starts;
    float _turned = 0;
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Texture* _texture;
};

void putUpSprites(const std::vector<Start>& starts)
{
    auto* scene = create<Scene>();
    auto* texture = create<Texture>(softDisc());
    for (const auto& [position, degrees] : starts)
    {
        auto* sprite = create<Sprite>(texture);
        sprite->setPosition(position);
        sprite->setRotation(degrees);
        sprite->run(forever(rotateBy(1, degreesPerSecond)));
        scene->addChild(sprite);
    }
    director().runScene(scene);
}

} // namespace

SpriteRace runSpriteRace()
{
    robot::HeadlessEngine game({});
    if (!game.launch(std::make_unique<Application>()))
        throw std::runtime_error("the engine did not start");

    const Size screen = director().windowSize();
    std::vector<Start> starts;
    for (int i = 0; i < spriteCount; ++i)
        starts.push_back({Vec2{dice().fraction(), dice().fraction()} * screen.extent(), dice().around(0, 180)});
    putUpSprites(starts);

    // The context is caught when the lambda is made, so this must stay above the making of
    // SdlSprites, whose renderer brings another context and makes it current.
    const auto useEngine = [context = SDL_GL_GetCurrentContext()] { SDL_GL_MakeCurrent(director().view()->window(), context); };
    const auto engineFrame = [&] {
        useEngine();
        game.step();
        drawToTheEnd();
    };
    std::vector<double> times;
    {
        SdlSprites sdl(screen, starts);
        times = medianMilliseconds({engineFrame, [&] { sdl.frame(); }});
    }

    const long before = renderer().counters().drawCalls;
    engineFrame();
    return {times[0], times[1], renderer().counters().drawCalls - before};
}

} // namespace bench
