#include "Classes/GUI/Form/Achievement/UIAchievement.h"

UIAchievement* UIAchievement::createInst()
{
    return engine::create<UIAchievement>();
}

UIAchievement::UIAchievement() : Form(WINDOW_ID_ACHIEVEMENT) {}

bool UIAchievement::init()
{
    return Form::init();
}
