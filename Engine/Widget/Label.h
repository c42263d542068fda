#pragma once

#include "Engine/Widget/Widget.h"

namespace engine
{

/// A widget that shows a text.
class Label : public Widget
{
public:
    const std::string& text() const { return _text; }
    void setText(std::string text)
    {
        if (std::exchange(_text, std::move(text)) != _text)
            typeset();
    }

protected:
    /// Brings the look and the size up to date with the text.
    virtual void typeset() = 0;

private:
    std::string _text;
};

} // namespace engine
