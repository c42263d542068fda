// What a board does to its mask as a whole: fading it out, putting a snapshot back, copying it, saving it.
#include "Classes/Custom/GraphicsBoard.h"

#include <cmath>

using namespace engine;

namespace
{

// A white disc that fills its square, with a soft rim of a unit or so.
Ptr<Texture> makeDisc(int diameter)
{
    Bitmap disc(diameter, diameter);
    const float radius = float(diameter) / 2;
    for (int row = 0; row < diameter; ++row)
    {
        for (int column = 0; column < diameter; ++column)
        {
            const float fromMiddle = std::hypot(float(column) + 0.5f - radius, float(row) + 0.5f - radius);
            const float inside = std::clamp(radius - fromMiddle, 0.0f, 1.0f);
            disc.pixels()[size_t(row * diameter + column)] = {255, 255, 255, Color::channel(inside * 255)};
        }
    }
    return make<Texture>(std::move(disc));
}

} // namespace

void GraphicsBoard::ClearRenderTextureSlowly(float seconds)
{
    if (!_mask)
        return;
    _fadeAlpha = 1;
    _fadeDuration = seconds;
    _fading = true;
    if (!_fadeDisc)
    {
        const Size size = _mask->size();
        _fadeDisc = makeDisc(int(std::max(size.width, size.height)));
    }
}

void GraphicsBoard::fadeStep(float seconds)
{
    _fadeAlpha = _fadeDuration > 0 ? _fadeAlpha - seconds / _fadeDuration : 0;
    const float keep = std::max(_fadeAlpha, 0.0f);
    // Each frame keeps `keep` of the paint inside the disc. Taking away the rest leaves what lies outside the
    // disc as it is, which multiplying would not.
    auto* disc = create<Sprite>(_fadeDisc.get());
    disc->setPosition(_mask->size().center());
    disc->setBlend(Blend::Erase);
    disc->setOpacity(int(std::lround((1 - keep) * fullOpacity)));
    _mask->draw(*disc);
    if (_fadeAlpha <= 0)
        _fading = false;
}

void GraphicsBoard::ReplaceDisplay(Sprite* snapshot)
{
    if (!_mask || !snapshot)
        return;
    _mask->clear(transparent);
    snapshot->setAnchor({0.5f, 0.5f});
    snapshot->setPosition(_mask->size().center());
    snapshot->setBlend(Blend::Normal);
    // A snapshot is upright, and so lands in the mask the way its rows were read.
    _mask->draw(*snapshot);
    _maskBlank = false;
}

void GraphicsBoard::CopyFrom(const GraphicsBoard& other)
{
    _mode = other._mode;
    if (other._picture)
        replacePicture(static_cast<Sprite*>(other._picture->copyTree().get()));
    if (other._brush)
        _brush = static_cast<Sprite*>(other._brush->copyTree().get());
    if (other._mask)
    {
        _mask = make<RenderTexture>(other._mask->size());
        // The other mask's rows are stored as this one's are: drawn upside down, they stay in their rows.
        auto* paint = create<Sprite>(other._mask->texture());
        paint->setPosition(_mask->size().center());
        paint->setFlippedY(true);
        _mask->draw(*paint);
        _maskBlank = other._maskBlank;
    }
    SetShader(_mode);
}

bool GraphicsBoard::SaveBlendTex(const std::filesystem::path& path) const
{
    return _mask && _mask->savePng(path);
}
