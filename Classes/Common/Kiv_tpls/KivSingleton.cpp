/*
 * Keeps the list of release functions through which living singletons are destroyed.
 * `Singleton::instance` adds to it once a constructor has finished, so services used by that
 * constructor stand earlier, and `releaseAll` works from the back.
 */
#include "Classes/Common/Kiv_tpls/KivSingleton.h"

#include "Engine/Core/Log.h"

#include <cstdlib>
#include <vector>

namespace kiv
{

using namespace engine;

namespace
{

struct Register
{
    std::vector<void (*)()> oldestFirst;
    bool releasing = false;
};

Register& theRegister()
{
    // Never destroyed: a host may end the game from a static destructor of its own.
    static auto* singletons = new Register;
    return *singletons;
}

} // namespace

void Singletons::releaseAll()
{
    Register& singletons = theRegister();
    singletons.releasing = true;
    // Each call removes its own entry through `remove`, which shortens the list. Looking at the
    // back afresh also catches a singleton built meanwhile.
    while (!singletons.oldestFirst.empty())
        singletons.oldestFirst.back()();
    singletons.releasing = false;
}

void Singletons::add(Release release)
{
    if (theRegister().releasing)
        logError("a destructor has built a singleton while the game was ending; it should use existing()");
    theRegister().oldestFirst.push_back(release);
}

void Singletons::remove(Release release)
{
    // Each `Singleton` type has its own release function, so its address identifies the entry. One
    // that is not listed changes nothing.
    std::erase(theRegister().oldestFirst, release);
}

void Singletons::failOnSecondInstance(std::source_location where)
{
    printLogLine(LogLevel::Error, fmt::format("{} line:{}: assertion \"sm_pInst == 0\" failed",
                                              where.file_name(), where.line()));
    std::abort();
}

} // namespace kiv
