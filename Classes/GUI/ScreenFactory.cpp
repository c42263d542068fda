// The show functions of the screens that the scenes and the hub own.
#include "Classes/GUI/UIFactory.h"

Form* UIFactory::showStoreForm()
{
    return nullptr;
}
