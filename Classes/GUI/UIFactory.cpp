/*
 * Sets up the layout, opens the loading screen once, and builds message boxes, which it also adds
 * to the running scene.
 */
#include "Classes/GUI/UIFactory.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/GUI/Form/Dialog/Dialog_OK.h"
#include "Classes/GUI/Form/Dialog/Dialog_YesNo.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/GUI/Form/Loading/LoadingForm.h"
#include "Engine/Core/Director.h"

using namespace engine;

namespace
{

/// Above every screen and popup.
constexpr int messageBoxZOrder = 200;

} // namespace

UIFactory::UIFactory()
{
    kiv::KivLayout::KivLayoutInit();
}

LoadingForm* UIFactory::showLoadingForm()
{
    return openOnce<LoadingForm>(WINDOW_ID_LOADING);
}

DialogBase* UIFactory::showMessgeBox(MessageBoxArg& arg)
{
    // Stands in for a null handler, so both box kinds get a valid reference; being static, it
    // outlasts this call.
    static const AlertHandler nobody;
    const AlertHandler& handler = arg.handler ? *arg.handler : nobody;
    DialogBase* box = nullptr;
    if (arg.type == MT_TYPE_OK)
        box = Dialog_OK::createInst(arg.text, handler);
    else
        box = Dialog_YesNo::createInst(arg.text, handler);
    // The box joins the scene here, unlike the other forms. With no running scene it is returned
    // without a parent.
    if (box)
        if (Scene* running = director().runningScene())
            running->addChild(box, messageBoxZOrder);
    return box;
}
