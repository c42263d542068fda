#pragma once

#include "Engine/Core/Ref.h"

#include <functional>

/// The kinds of message box.
enum MT_TYPE : int
{
    /// One OK button.
    MT_TYPE_OK,
    /// Yes and no. Every value but `MT_TYPE_OK` gives this kind.
    MT_TYPE_YESNO,
};

/// The button that a message box reports.
enum MBCLICK_TYPE : int
{
    /// OK, or yes.
    MBCLICK_TYPE_OK,
    MBCLICK_TYPE_NO,
};

/// What a message box calls when a button is pressed: a member of a target, or a plain function, with a
/// pointer of the caller's. The target is held weakly, so a box that outlives it calls nothing. A box keeps
/// a copy of its handler.
class AlertHandler
{
public:
    /// A plain function of the button and the caller's pointer.
    using Function = void (*)(MBCLICK_TYPE, void*);

    /// The empty handler: calling it does nothing.
    AlertHandler() = default;
    /// A member of `target`.
    template <class T>
    AlertHandler(T* target, void (T::*member)(MBCLICK_TYPE, void*), void* data = nullptr)
        : _target(target),
          _member([target, member](MBCLICK_TYPE clicked, void* d) { (target->*member)(clicked, d); }),
          _data(data)
    {}
    /// A plain function.
    explicit AlertHandler(Function function, void* data = nullptr) : _function(function), _data(data) {}

    /// Calls the plain function if there is one, else the member, unless its target has gone.
    void call(MBCLICK_TYPE clicked) const
    {
        if (_function)
            _function(clicked, _data);
        else if (_member && _target)
            _member(clicked, _data);
    }
    void operator()(MBCLICK_TYPE clicked) const { call(clicked); }
    explicit operator bool() const { return _function || _member; }

private:
    engine::Weak<engine::Ref> _target;
    std::function<void(MBCLICK_TYPE, void*)> _member;
    Function _function = nullptr;
    void* _data = nullptr;
};
