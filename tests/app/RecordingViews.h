#pragma once

// Fake windows for the handler tests: they hold a state as the controls would and record
// every call in order, since the order of the calls is the behaviour under test.

#include "WindowViews.h"

#include <string>
#include <vector>

namespace apptest {

class CallLog {
public:
    void Add(std::string call) { calls_.push_back(std::move(call)); }
    const std::vector<std::string>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

class RecordingMainWindow : public vendaro::app::MainWindowView {
public:
    explicit RecordingMainWindow(CallLog& log) : log_(log) {}

    vendaro::LayoutState State() const override {
        log_.Add("State");
        return state;
    }
    void ShowState(const vendaro::LayoutState& shown) override {
        log_.Add("ShowState");
        state = shown;
    }
    void SetApplicationTitle(std::string_view title) override {
        log_.Add("SetApplicationTitle " + std::string(title));
    }
    void SetCaption(std::string_view caption) override {
        log_.Add("SetCaption " + std::string(caption));
    }
    void ShowMessage(std::string_view text) override {
        log_.Add("ShowMessage " + std::string(text));
    }
    void FocusInput(vendaro::InputBox box) override {
        log_.Add("FocusInput " + std::string(vendaro::InputBoxName(box)));
    }
    void SetEnabled(bool enabled) override {
        log_.Add(enabled ? "SetEnabled true" : "SetEnabled false");
    }
    void Close() override { log_.Add("Close"); }

    // What the controls hold; a test sets it up and reads it back.
    vendaro::LayoutState state;

private:
    CallLog& log_;
};

class RecordingAboutBox : public vendaro::app::AboutBoxView {
public:
    explicit RecordingAboutBox(CallLog& log) : log_(log) {}

    void SetTexts(const vendaro::app::AboutTexts& shown) override {
        log_.Add("SetTexts");
        texts = shown;
    }
    void Show() override {
        log_.Add("Show");
        shownNow = true;
    }
    void Hide() override {
        log_.Add("Hide");
        shownNow = false;
    }
    bool IsShown() const override { return shownNow; }

    vendaro::app::AboutTexts texts;
    bool shownNow = false;

private:
    CallLog& log_;
};

} // namespace apptest
