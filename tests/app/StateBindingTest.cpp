/*
 * Checks that the binding table and the two functions ReadState and WriteState agree on which
 * control holds which field of a LayoutState. A fake set of controls is filled from a state whose
 * fields all differ, then read back whole or written over with an edited state. The fake logs its
 * writes, so the tests see which controls were touched as well as what they hold at the end.
 */
#include "StateBinding.h"

#include "ControlTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace vendaro;
using namespace vendaro::app;

// Controls that hold what they were last given and log every write.
class FakeControls : public BoundControls {
public:
    // The transparent std::less<> lets find take a string_view without building a std::string
    // first.
    std::map<std::string, std::int32_t, std::less<>> rows;
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> writes;

    std::int32_t SelectedRow(std::string_view list) const override {
        return rows.find(list)->second;
    }
    void SelectRow(std::string_view list, std::int32_t row) override {
        // Logged even when the row equals the one already held, so a needless write shows up in
        // the log.
        writes.emplace_back(list);
        rows.find(list)->second = row;
    }
    std::string Text(std::string_view control) const override {
        return texts.find(control)->second;
    }
    void SetText(std::string_view control, const std::string& text) override {
        writes.emplace_back(control);
        texts.find(control)->second = text;
    }
};

// A state with every field different, so that a field bound to the wrong control shows.
LayoutState Distinct() {
    LayoutState state;
    state.cbInFormat = 3;
    state.edInHorizField = "h";
    state.edInVertField = "v";
    state.edInWidth = "w";
    state.edInHeigth = "ht";
    state.edInTiraj = "t";
    state.lbOutFormat = "A3";
    state.lbOutNumForPrtret = "p";
    state.lbOutNumForLndscpe = "l";
    state.lbOutMakedPages = "m";
    state.lbOutOstatok = "o";
    return state;
}

// Fills the maps directly, not through the setters, so the write log starts empty. Every bound
// name needs an entry here, because the fake's methods use the result of find without comparing it
// with end().
FakeControls Showing(const LayoutState& state) {
    FakeControls controls;
    controls.rows["cbInFormat"] = state.cbInFormat;
    controls.texts = {{"edInHorizField", state.edInHorizField},
                      {"edInVertField", state.edInVertField},
                      {"edInWidth", state.edInWidth},
                      {"edInHeigth", state.edInHeigth},
                      {"edInTiraj", state.edInTiraj},
                      {"lbOutFormat", state.lbOutFormat},
                      {"lbOutNumForPrtret", state.lbOutNumForPrtret},
                      {"lbOutNumForLndscpe", state.lbOutNumForLndscpe},
                      {"lbOutMakedPages", state.lbOutMakedPages},
                      {"lbOutOstatok", state.lbOutOstatok}};
    return controls;
}

TEST(StateBinding, EveryFieldIsBoundToTheControlOfItsNameOnceWithTheRightKind) {
    std::set<std::string_view> names;
    for (const StateBinding& binding : MainWindowBindings) {
        // insert reports false in second for a name already in the set, which catches a control
        // bound twice.
        EXPECT_TRUE(names.insert(binding.Control).second) << binding.Control;
        // Two bools that must differ: exactly one of Row and Text is set, so a binding with both
        // or neither fails.
        EXPECT_NE(binding.Row == nullptr, binding.Text == nullptr) << binding.Control;
        const ControlSpec* control = FindControl(TfmMainLayout, binding.Control);
        // ASSERT rather than EXPECT, since control is dereferenced just below.
        ASSERT_NE(control, nullptr) << binding.Control;
        if (binding.Row)
            EXPECT_EQ(schema::UiName(control->Class), "QComboBox") << binding.Control;
        else
            EXPECT_TRUE(schema::UiName(control->Class) == "QLineEdit" ||
                        schema::UiName(control->Class) == "QLabel")
                << binding.Control;
    }
    // Read back from controls that show a state of distinct fields, the state is whole.
    EXPECT_EQ(ReadState(Showing(Distinct())), Distinct());
}

struct Change {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*edit)(LayoutState&);
    std::vector<std::string> writes;
};

class WriteStateTest : public ::testing::TestWithParam<Change> {};

TEST_P(WriteStateTest, WritesOnlyTheControlsWhoseFieldChanged) {
    FakeControls controls = Showing(Distinct());
    LayoutState wanted = Distinct();
    GetParam().edit(wanted);
    WriteState(controls, wanted);
    // Compares order and repeats too: changing edInWidth from "w" to "210" must log exactly one
    // entry, "edInWidth".
    EXPECT_EQ(controls.writes, GetParam().writes);
    // The log holds names only, so this catches a wrong value written to the right control.
    EXPECT_EQ(ReadState(controls), wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WriteStateTest,
    ::testing::Values(
        Change{"Nothing", [](LayoutState&) {}, {}},
        Change{"TheFormatRow", [](LayoutState& s) { s.cbInFormat = 0; }, {"cbInFormat"}},
        Change{"OneInput", [](LayoutState& s) { s.edInWidth = "210"; }, {"edInWidth"}},
        Change{"OneResult", [](LayoutState& s) { s.lbOutOstatok = "0"; }, {"lbOutOstatok"}},
        Change{"AnInputEmptied", [](LayoutState& s) { s.edInTiraj.clear(); }, {"edInTiraj"}},
        Change{"Everything",
               [](LayoutState& s) { s = LayoutState{}; },
               {"cbInFormat", "edInHorizField", "edInVertField", "edInWidth", "edInHeigth",
                "edInTiraj", "lbOutFormat", "lbOutNumForPrtret", "lbOutNumForLndscpe",
                "lbOutMakedPages", "lbOutOstatok"}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
