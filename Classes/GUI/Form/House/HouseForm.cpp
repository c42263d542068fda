#include "Classes/GUI/Form/House/HouseForm.h"

HouseForm* HouseForm::createInst()
{
    return engine::create<HouseForm>();
}

HouseForm::HouseForm() : Form(WINDOW_ID_HOUSE) {}

bool HouseForm::init()
{
    return Form::init();
}
