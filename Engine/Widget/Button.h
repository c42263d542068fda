#pragma once

#include "Engine/Widget/Image.h"

namespace engine
{

/// An image that takes touches from the start, and looks different while pressed or when greyed out.
/// Without a picture for such a look, it dims its ordinary one.
class Button : public Image
{
public:
    explicit Button(Picture picture = {});

    void setPressedPicture(Picture picture) { _pressedPicture = std::move(picture); }
    void setGreyedPicture(Picture picture) { _greyedPicture = std::move(picture); }
    /// Only the look: whether it takes touches is a matter of `setTouchable` and `setEnabled`.
    bool isGreyed() const { return _greyed; }
    void setGreyed(bool greyed) { _greyed = greyed; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    Ptr<Node> copyAlone() const override { return make<Button>(*this); }

private:
    Picture _pressedPicture;
    Picture _greyedPicture;
    bool _greyed = false;
};

} // namespace engine
