#include "Classes/GUI/UIFactory.h"

#include "Classes/GUI/Form/Form.h"
#include "Classes/GUI/Form/Loading/LoadingForm.h"
#include "Tests/GameSupport/FormTest.h"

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
