#include "Classes/GUI/UIFactory.h"

#include "Classes/GUI/Form/Achievement/UIComplete.h"
#include "Classes/GUI/Form/Form.h"
#include "Classes/GUI/Form/Loading/LoadingForm.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/GUI/Form/Popup/BuyLuckyForm.h"
#include "Classes/GUI/Form/Popup/BuyTipForm.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/Form/Popup/UnlockTipForm.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/Form/Popup/WellDoneForm.h"
#include "Classes/GUI/Form/Setting/SettingForm.h"
#include "Classes/GUI/Form/Store/StoreForm.h"
#include "Tests/GameSupport/FormTest.h"

#include <functional>
#include <utility>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

/// A form whose building fails.
class BrokenForm : public Form
{
public:
    BrokenForm() : Form(WINDOW_ID_LOADING) {}
    bool init() override
    {
        Form::init();
        return false;
    }
};

/// A form that only holds an id.
class Squatter : public Form
{
public:
    explicit Squatter(WINDOW_ID id) : Form(id) {}
};

} // namespace

using Factory = FormTest;

TEST_F(Factory, AFormThatCannotBeBuiltLeavesItsIdFree)
{
    EXPECT_EQ(create<BrokenForm>(), nullptr);
    EXPECT_EQ(find(WINDOW_ID_LOADING), nullptr);
    LoadingForm* loading = UIFactory::instance()->showLoadingForm();
    EXPECT_NE(loading, nullptr);

    // One that is built and not added still counts as open until the engine lets it go.
    EXPECT_EQ(UIFactory::instance()->showLoadingForm(), nullptr);
    game->step();
    EXPECT_NE(UIFactory::instance()->showLoadingForm(), nullptr);
}

// Each show function tests its own form's id: it opens nothing while any form holds that id, and what it
// opens holds that id until it goes.
TEST_F(Factory, EachShowFunctionOpensItsOwnFormOnce)
{
    UIFactory& factory = *UIFactory::instance();
    const std::pair<WINDOW_ID, std::function<Form*()>> shows[] = {
        {WINDOW_ID_STORE, [&] { return factory.showStoreForm(); }},
        {WINDOW_ID_SETTING, [&] { return factory.showSettingForm(); }},
        {WINDOW_ID_COMPLETE, [&] { return factory.showCompleteForm(); }},
        {WINDOW_ID_LUCKY, [&] { return factory.showLuckyForm(); }},
        {WINDOW_ID_LOADING, [&] { return factory.showLoadingForm(); }},
        {WINDOW_ID_BUY_TIP, [&] { return factory.showBuyTipForm(10, 157); }},
        {WINDOW_ID_BUY_LUCKY, [&] { return factory.showBuyLuckyForm(10, 1); }},
        {WINDOW_ID_CONGRATULATION,
         [&] { return factory.showCongratulationForm(CongratulationForm::giftBox); }},
        {WINDOW_ID_UNLOCK_TIP, [&] { return factory.showUnlockTipForm(UnlockTipForm::Makeup); }},
        {WINDOW_ID_VIDEO, [&] { return factory.showVideoForm(VideoForm::giftVideo, 0); }},
        {WINDOW_ID_WELLDONE, [&] { return factory.showWellDoneForm(); }},
    };
    for (const auto& [id, show] : shows)
    {
        SCOPED_TRACE(id);
        {
            const Ptr<Squatter> squatter = make<Squatter>(id);
            EXPECT_EQ(show(), nullptr);
        }
        Form* form = show();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->getFormId(), id);
        EXPECT_EQ(find(id), form);
        director().runningScene()->addChild(form);
        EXPECT_EQ(show(), nullptr);
        director().runningScene()->removeChild(form);
        game->step();
        EXPECT_EQ(find(id), nullptr);
    }
}
