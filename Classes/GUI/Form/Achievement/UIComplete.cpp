#include "Classes/GUI/Form/Achievement/UIComplete.h"

UIComplete* UIComplete::createInst()
{
    return engine::create<UIComplete>();
}

UIComplete::UIComplete() : Form(WINDOW_ID_COMPLETE) {}

bool UIComplete::init()
{
    return Form::init();
}
