#include "Classes/GUI/Form/Store/StoreForm.h"

StoreForm* StoreForm::createInst()
{
    return engine::create<StoreForm>();
}

StoreForm::StoreForm() : Form(WINDOW_ID_STORE) {}

bool StoreForm::init()
{
    return Form::init();
}
