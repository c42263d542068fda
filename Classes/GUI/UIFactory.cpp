#include "Classes/GUI/UIFactory.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"

UIFactory::UIFactory()
{
    kiv::KivLayout::KivLayoutInit();
}
