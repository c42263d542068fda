#pragma once

#include "Engine/Widget/Image.h"

namespace engine
{

/// An image of which only a share is shown, from the left.
class LoadingBar : public Image
{
public:
    using Image::Image;

    /// From 0 to 100; at first 100.
    float percent() const { return _percent; }
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    Ptr<Node> copyAlone() const override { return make<LoadingBar>(*this); }

private:
    static constexpr float full = 100;

    float _percent = full;
};

} // namespace engine
