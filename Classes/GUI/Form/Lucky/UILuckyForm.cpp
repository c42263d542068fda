#include "Classes/GUI/Form/Lucky/UILuckyForm.h"

UILuckyForm* UILuckyForm::createInst()
{
    return engine::create<UILuckyForm>();
}

UILuckyForm::UILuckyForm() : Form(WINDOW_ID_LUCKY) {}

bool UILuckyForm::init()
{
    return Form::init();
}
