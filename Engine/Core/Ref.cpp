#include "Engine/Core/Ref.h"

#include <vector>

namespace engine
{

namespace
{

std::vector<Ptr<Ref>>& frameObjects()
{
    // Never destroyed: nothing is torn down at exit, when the drawing context may already have gone.
    static auto* objects = new std::vector<Ptr<Ref>>;
    return *objects;
}

} // namespace

Ref::~Ref()
{
    if (_lifeSign)
        *_lifeSign = false;
}

void Ref::drop() const
{
    // A destructor may hold and drop its own object again; that must not free it twice.
    if (--_references > 0 || _dying)
        return;
    _dying = true;
    if (_lifeSign)
        *_lifeSign = false;
    delete this;
}

std::shared_ptr<const bool> Ref::lifeSign() const
{
    if (!_lifeSign)
        _lifeSign = std::make_shared<bool>(!_dying);
    return _lifeSign;
}

void keepForFrame(Ptr<Ref> object)
{
    frameObjects().push_back(std::move(object));
}

void releaseFrameObjects()
{
    // Destructors may create further objects.
    while (!frameObjects().empty())
        std::exchange(frameObjects(), {}).clear();
}

} // namespace engine
