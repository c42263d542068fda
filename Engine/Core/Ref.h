#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine
{

/// Base of everything that is reference counted. An object is born with one reference, which `make` and
/// `create` take over; one that is built any other way keeps it, and so is never freed by counting.
class Ref
{
public:
    Ref() = default;
    /// A copy is a new object, with a count of its own.
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Whether more than one `Ptr` holds the object.
    bool isShared() const { return _references > 1; }

private:
    template <class T>
    friend class Ptr;
    template <class T>
    friend class Weak;

    void hold() const { ++_references; }
    void drop() const;
    std::shared_ptr<const bool> lifeSign() const;

    mutable int _references = 1;
    mutable bool _dying = false;
    mutable std::shared_ptr<bool> _lifeSign;
};

/// A pointer that keeps its object alive.
template <class T>
class Ptr
{
public:
    Ptr() = default;
    Ptr(T* object) : _object(object)
    {
        if (_object)
            counted()->hold();
    }
    Ptr(const Ptr& other) : Ptr(other._object) {}
    Ptr(Ptr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <std::derived_from<T> U>
    Ptr(const Ptr<U>& other) : Ptr(other.get())
    {}
    ~Ptr()
    {
        if (_object)
            counted()->drop();
    }

    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(_object, other._object);
        return *this;
    }

    /// Takes over the reference that `object` was born with.
    static Ptr adopt(T* object)
    {
        Ptr result;
        result._object = object;
        return result;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const Ptr&) const = default;
    bool operator==(const T* object) const { return _object == object; }

private:
    const Ref* counted() const { return _object; }

    T* _object = nullptr;
};

/// A pointer that may outlive its object, and then reads as null.
template <class T>
class Weak
{
public:
    Weak() = default;
    Weak(T* object) : _object(object), _alive(object ? static_cast<const Ref*>(object)->lifeSign() : nullptr)
    {}

    /// The object, or null when it has gone.
    T* get() const { return _alive && *_alive ? _object : nullptr; }
    /// The object, held for as long as the result lives.
    Ptr<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

/// Builds an object that lives as long as somebody holds it.
template <class T, class... Args>
Ptr<T> make(Args&&... args)
{
    return Ptr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Keeps `object` alive to the end of the frame.
void keepForFrame(Ptr<Ref> object);

/// Lets go of all that was kept for the frame. The director calls it.
void releaseFrameObjects();

/// Builds an object and runs its `init`, if it has one. The result lives to the end of the frame, or longer
/// if a parent takes it; it is null when `init` fails.
template <class T, class... Args>
T* create(Args&&... args)
{
    const Ptr<T> object = make<T>(std::forward<Args>(args)...);
    if constexpr (requires { object->init(); })
    {
        if (!object->init())
            return nullptr;
    }
    keepForFrame(object);
    return object.get();
}

} // namespace engine
