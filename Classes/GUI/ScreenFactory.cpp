// The show functions of the screens that the scenes and the hub own.
#include "Classes/GUI/UIFactory.h"

#include "Classes/GUI/Form/Hub/SelectForm.h"

SelectForm* UIFactory::showSelectForm()
{
    return openOnce<SelectForm>(WINDOW_ID_SELECT);
}
