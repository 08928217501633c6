/*
 * Runs the handlers of the main and About windows against recording views and checks both the
 * state left behind and the exact order of the calls made. The views of a test write to one shared
 * log, so the order between two windows shows as well. A handler that changes the state fetches it
 * with State and puts it back with ShowState; a calculation that fails a check stops before
 * ShowState.
 */
#include "MainWindowHandlers.h"
#include "AboutBoxHandlers.h"
#include "BuildSettings.h"
#include "RecordingViews.h"
#include "Texts.h"
#include "UiTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace vendaro;
using namespace vendaro::app;

using apptest::CallLog;
using apptest::RecordingAboutBox;
using apptest::RecordingMainWindow;
using Calls = std::vector<std::string>;

// The expected defaults come from the core's own ResetInputs, so the tests compare with whatever
// it sets and do not repeat its values.
LayoutState Defaults() {
    LayoutState state;
    vendaro::ResetInputs(state);
    return state;
}

class MainWindowHandlers : public ::testing::Test {
protected:
    // The log must stay declared before the views: members are initialised in the order of
    // declaration, and both views are constructed with it.
    CallLog log;
    RecordingMainWindow main{log};
    RecordingAboutBox about{log};
};

TEST_F(MainWindowHandlers, FormCreateShowsTheFormatSetsTitleAndCaptionThenResets) {
    main.state.cbInFormat = 1;            // as stored, before the creation step
    main.state.edInWidth = "stored text"; // never seen
    FormCreate(main);
    const std::string title = Title();
    EXPECT_EQ(title, "Vendaro 1.2");
    // The state is shown twice: the first pair belongs to showing the format, the second to the
    // reset, with the two title calls between them. The values stored above must therefore be gone
    // at the end.
    EXPECT_EQ(log.Calls(), (Calls{"State", "ShowState", "SetApplicationTitle " + title,
                                  "SetCaption " + title, "State", "ShowState"}));
    EXPECT_EQ(main.state, Defaults());
}

TEST_F(MainWindowHandlers, FormActivateFocusesTheWidthInput) {
    FormActivate(main);
    EXPECT_EQ(log.Calls(), (Calls{"FocusInput edInWidth"}));
}

TEST_F(MainWindowHandlers, AFormatPickShowsItsListTextAndKeepsTheResults) {
    main.state = Defaults();
    // The label is filled beforehand, so that a pick which cleared or recalculated the results
    // would be noticed.
    main.state.lbOutNumForPrtret = "24 шт.";
    main.state.cbInFormat = 1;
    cbInFormatChange(main);
    EXPECT_EQ(main.state.lbOutFormat, texts::FormatA4);
    EXPECT_EQ(main.state.lbOutNumForPrtret, "24 шт.");
    EXPECT_EQ(log.Calls(), (Calls{"State", "ShowState"}));
}

TEST_F(MainWindowHandlers, ResetPutsEverythingBackAndMovesNoFocus) {
    main.state.cbInFormat = 1;
    // Inputs that the calculation would reject must not keep a reset from working, and the exact
    // log shows that no FocusInput follows.
    main.state.edInTiraj = "abc";
    main.state.edInWidth = "";
    main.state.lbOutOstatok = "4 шт.";
    bbResetClick(main);
    EXPECT_EQ(main.state, Defaults());
    EXPECT_EQ(log.Calls(), (Calls{"State", "ShowState"}));
}

// In the expected values the third number is the larger of the first two, and the fifth is the
// third times the fourth: 24 * 4 = 96 for format 0 and 12 * 8 = 96 for format 1.
struct WorkedExample {
    int format;
    LayoutResult expected;
};

class Calculation : public MainWindowHandlers,
                    public ::testing::WithParamInterface<WorkedExample> {};

TEST_P(Calculation, WritesTheFourResultTextsOfTheCore) {
    main.state = Defaults();
    main.state.cbInFormat = GetParam().format;
    // The index was changed directly, so the format label is brought into line here, as a pick in
    // the window would do it.
    vendaro::ShowFormat(main.state);
    // The copy is taken before the click and gets just the four result texts, so the comparison
    // also proves that the calculation changes no other field.
    LayoutState expected = main.state;
    const auto texts = ResultTexts(GetParam().expected);
    expected.lbOutNumForPrtret = texts.lbOutNumForPrtret;
    expected.lbOutNumForLndscpe = texts.lbOutNumForLndscpe;
    expected.lbOutMakedPages = texts.lbOutMakedPages;
    expected.lbOutOstatok = texts.lbOutOstatok;
    bbCalcClick(main);
    EXPECT_EQ(main.state, expected);
    EXPECT_EQ(log.Calls(), (Calls{"State", "ShowState"}));
}

// The worked example of the defaults: A3 gives 24, 20, 4 (96), 4; A4 gives 10, 12, 8 (96), 4.
INSTANTIATE_TEST_SUITE_P(DefaultInputs, Calculation,
                         ::testing::Values(WorkedExample{0, {24, 20, 24, 4, 96, 4}},
                                           WorkedExample{1, {10, 12, 12, 8, 96, 4}}),
                         [](const auto& row) { return row.param.format == 0 ? "A3" : "A4"; });

// inputs is a plain function pointer, to which the lambdas without captures convert. The state is
// thus built when the test runs and not while the table is initialised.
struct MessageCase {
    const char* name;
    LayoutState (*inputs)();
    std::string_view message;
    InputBox focus;
};

// The pointer to member lets one helper spoil any single text field of an otherwise valid state.
LayoutState With(std::string LayoutState::*field, const char* text) {
    LayoutState state = Defaults();
    state.*field = text;
    return state;
}

// Each row changes one field of the defaults, so that one check alone can fail. The texts "-0" and
// "$0" are accepted as numbers and fail as zero, while 2147483648 is one more than a signed 32-bit
// integer holds. A width of 500 is a valid number that leaves no room for a copy, and that message
// moves no focus.
const MessageCase MessageCases[] = {
    {"BadWidth", [] { return With(&LayoutState::edInWidth, "9O"); }, texts::BadWidth,
     InputBox::edInWidth},
    {"BadHeight", [] { return With(&LayoutState::edInHeigth, "5,0"); }, texts::BadHeight,
     InputBox::edInHeigth},
    {"BadHorizField", [] { return With(&LayoutState::edInHorizField, ""); }, texts::BadHorizField,
     InputBox::edInHorizField},
    {"BadVertField", [] { return With(&LayoutState::edInVertField, "abc"); }, texts::BadVertField,
     InputBox::edInVertField},
    {"ZeroWidth", [] { return With(&LayoutState::edInWidth, "-0"); }, texts::ZeroWidth,
     InputBox::edInWidth},
    {"ZeroHeight", [] { return With(&LayoutState::edInHeigth, "$0"); }, texts::ZeroHeight,
     InputBox::edInHeigth},
    {"BadTiraj", [] { return With(&LayoutState::edInTiraj, "2147483648"); }, texts::BadTiraj,
     InputBox::edInTiraj},
    {"NoCopyPerSheet", [] { return With(&LayoutState::edInWidth, "500"); }, texts::NoCopyPerSheet,
     InputBox::None},
};

class Message : public MainWindowHandlers, public ::testing::WithParamInterface<MessageCase> {};

// One message, then the focus (if the message has a target), and no result label touched.
TEST_P(Message, IsShownThenTheFocusMovesAndNoResultChanges) {
    // The result label gets a text before the click, so the comparison at the end would catch a
    // handler that clears old results before it checks the inputs.
    main.state = GetParam().inputs();
    main.state.lbOutNumForPrtret = "earlier result";
    const LayoutState before = main.state;
    bbCalcClick(main);
    Calls expected{"State", "ShowMessage " + std::string(GetParam().message)};
    if (GetParam().focus != InputBox::None)
        expected.push_back("FocusInput " + std::string(InputBoxName(GetParam().focus)));
    EXPECT_EQ(log.Calls(), expected);
    EXPECT_EQ(main.state, before);
}

// The rows come from an array through ValuesIn, so a new message case needs only a new row with a
// unique name.
INSTANTIATE_TEST_SUITE_P(EightChecks, Message, ::testing::ValuesIn(MessageCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowHandlers, AboutDisablesTheMainWindowBeforeShowing) {
    // The main window is disabled before the other one appears, so there is no moment at which
    // both are open for input.
    bbAboutClick(main, about);
    EXPECT_EQ(log.Calls(), (Calls{"SetEnabled false", "Show"}));
}

TEST_F(MainWindowHandlers, ExitClosesTheWindow) {
    bbExitClick(main);
    EXPECT_EQ(log.Calls(), (Calls{"Close"}));
}

TEST(AboutBoxHandlers, CreationSetsTheBuildTexts) {
    CallLog log;
    RecordingAboutBox about{log};
    FormCreate(about);
    EXPECT_EQ(log.Calls(), (Calls{"SetTexts"}));
    EXPECT_EQ(about.texts, (AboutTexts{"Vendaro", "1.2", build::AuthorLine, build::ContactLine}));
}

TEST(AboutBoxHandlers, DismissHidesThenEnablesTheMainWindow) {
    CallLog log;
    RecordingMainWindow main{log};
    RecordingAboutBox about{log};
    // The window is marked as shown by hand, because no call to Show comes before the dismissal in
    // this test.
    about.shownNow = true;
    Button1Click(about, main);
    EXPECT_EQ(log.Calls(), (Calls{"Hide", "SetEnabled true"}));
}

TEST(AboutBoxHandlers, ACloseRequestEndsAsDismissOnlyWhileShown) {
    CallLog log;
    RecordingMainWindow main{log};
    RecordingAboutBox about{log};
    // The window is not shown yet, so this request makes no call on either view. Once shownNow is
    // set, the same request makes the two calls of the dismiss button in the same order.
    AboutCloseRequest(about, main);
    EXPECT_TRUE(log.Calls().empty());
    about.shownNow = true;
    AboutCloseRequest(about, main);
    EXPECT_EQ(log.Calls(), (Calls{"Hide", "SetEnabled true"}));
}

} // namespace
