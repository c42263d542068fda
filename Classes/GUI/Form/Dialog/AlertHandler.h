#pragma once

#include "Engine/Core/Ref.h"

#include <functional>

/// The kinds of message box.
enum MT_TYPE : int
{
    /// One OK button.
    MT_TYPE_OK,
    /// Yes and no.
    MT_TYPE_YESNO,
};

/// The button that a message box reports.
enum MBCLICK_TYPE : int
{
    /// OK, or yes.
    MBCLICK_TYPE_OK,
    MBCLICK_TYPE_NO,
};

/// What a message box calls when a button is pressed: a member of a target, with a pointer of the caller's.
/// The target is held weakly, so a box that outlives it calls nothing.
class AlertHandler
{
public:
    AlertHandler() = default;
    template <class T>
    AlertHandler(T* target, void (T::*member)(MBCLICK_TYPE, void*), void* data = nullptr)
        : _target(target),
          _call([target, member](MBCLICK_TYPE clicked, void* d) { (target->*member)(clicked, d); }),
          _data(data)
    {}

    /// Calls the member, unless there is none or its target has gone.
    void operator()(MBCLICK_TYPE clicked) const
    {
        if (_call && _target)
            _call(clicked, _data);
    }
    explicit operator bool() const { return bool(_call); }

private:
    engine::Weak<engine::Ref> _target;
    std::function<void(MBCLICK_TYPE, void*)> _call;
    void* _data = nullptr;
};
