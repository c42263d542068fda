#pragma once

#include "Engine/Render/Font.h"
#include "Engine/Widget/Label.h"

namespace engine
{

/// A text in a font, in the node's colour. It is as large as its text until it is given a size; then it wraps
/// at that width and stands in the middle of that height.
class Text : public Label
{
public:
    explicit Text(std::string text = {}, TextStyle style = {});

    void setSize(Size size) override;

protected:
    void typeset() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    Ptr<Node> copyAlone() const override { return make<Text>(*this); }

private:
    TextStyle _style;
    Ptr<Texture> _lines;
    bool _sizeIsFixed = false;
};

} // namespace engine
