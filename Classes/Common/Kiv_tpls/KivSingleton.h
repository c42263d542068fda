#pragma once

#include <source_location>
#include <utility>

namespace kiv
{

/// The base of a service that needs no other.
class SingletonBase
{
public:
    virtual ~SingletonBase() = default;
};

/// Knows every singleton that exists, so that the game can be launched more than once in one process.
class Singletons
{
public:
    /// Releases them all, the youngest first: each goes before those that its constructor used.
    static void releaseAll();

private:
    template <class T, class Base>
    friend class Singleton;

    using Release = void (*)();

    static void add(Release release);
    static void remove(Release release);
    [[noreturn]] static void
    failOnSecondInstance(std::source_location where = std::source_location::current());
};

/// A service with one instance, built when it is first asked for. It lasts until the game ends.
template <class T, class Base = SingletonBase>
class Singleton : public Base
{
public:
    Singleton(const Singleton&) = delete;

    /// The instance; the first call builds it.
    static T* instance()
    {
        if (!sm_pInst)
        {
            sm_pInst = new T;
            Singletons::add(&release);
        }
        return sm_pInst;
    }
    /// The instance, or null while there is none. A singleton's destructor reaches the others this way, so
    /// that it brings none back.
    static T* existing() { return sm_pInst; }
    /// Destroys the instance, if there is one.
    static void release()
    {
        Singletons::remove(&release);
        delete std::exchange(sm_pInst, nullptr);
    }

protected:
    /// A second instance is a fatal error.
    Singleton()
    {
        if (sm_pInst)
            Singletons::failOnSecondInstance();
    }

private:
    static inline T* sm_pInst = nullptr;
};

} // namespace kiv
