#include "WindowScaling.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vendaro::app {

namespace {

constexpr int NoParent = -1; // the window itself

bool IsLabel(const ControlSpec& control) {
    return control.Class == ControlClass::Label && control.Anchor != AutoSizeAnchor::None;
}

bool IsContainer(const ControlSpec& control) {
    return schema::IsContainer(control.Class);
}

// The working state of one layout: the table with each control's parent, and per container
// (the window at index `count`) its client width as laid and as the layout made it.
class Layout {
public:
    Layout(const WindowSpec& window, int textHeight, std::span<const TextExtent> extents,
           std::span<const int> insets)
        : window_(window), count_(window.Controls.size()), parent_(count_, NoParent),
          inset_(count_ + 1, 0), extent_(count_), designClient_(count_ + 1, 0),
          client_(count_ + 1, 0), margin_(count_ + 1, 0), spans_(count_, false),
          overhang_(count_, 0) {
        if (!extents.empty() && extents.size() != count_)
            throw std::invalid_argument("one text extent a control");
        if (!insets.empty() && insets.size() != count_)
            throw std::invalid_argument("one client inset a control");
        result_.ClientWidth = ScaledToTextHeight(window.ClientWidth, textHeight);
        result_.ClientHeight = ScaledToTextHeight(window.ClientHeight, textHeight);
        for (std::size_t i = 0; i < count_; ++i) {
            const ControlSpec& control = window.Controls[i];
            if (control.Parent != window.Name) {
                const std::size_t parent = IndexOf(control.Parent);
                if (parent >= i)
                    throw std::invalid_argument("a control's parent comes after it");
                parent_[i] = static_cast<int>(parent);
            }
            if (!extents.empty())
                extent_[i] = extents[i];
            if (!insets.empty())
                inset_[i] = insets[i];
            design_.push_back(ScaledToTextHeight(control.Bounds, textHeight));
        }
        result_.Anchors = design_;
        result_.Bounds = design_;
        designClient_[count_] = result_.ClientWidth;
        for (std::size_t i = 0; i < count_; ++i)
            if (IsContainer(window.Controls[i]))
                designClient_[i] = design_[i].Width - 2 * inset_[i];
        client_ = designClient_;
    }

    ScaledWindow Run() {
        FindSpanningControls();
        FindMargins();
        SizeLabels();
        for (std::size_t c = 0; c <= count_; ++c)
            if (c == count_ || IsContainer(window_.Controls[c]))
                MoveCaptionColumns(c);
        SizeLabels();
        // Children come after their parents in the table: from its end, each container's
        // needs are known before its parent's, and the window's last.
        std::vector<int> required(count_ + 1, 0);
        for (std::size_t c = count_; c-- > 0;)
            if (IsContainer(window_.Controls[c]))
                required[c] = RequiredClientWidth(c, required);
        required[count_] = RequiredClientWidth(count_, required);
        Widen(count_, required[count_], required);
        KeepInStepWithContainers();
        Centre();
        result_.ClientWidth = client_[count_];
        return std::move(result_);
    }

private:
    std::size_t IndexOf(std::string_view name) const {
        for (std::size_t i = 0; i < count_; ++i)
            if (window_.Controls[i].Name == name)
                return i;
        throw std::invalid_argument("a control's parent is missing");
    }

    std::size_t ParentOf(std::size_t i) const {
        return parent_[i] == NoParent ? count_ : static_cast<std::size_t>(parent_[i]);
    }

    // A control that spans its parent grows with it and keeps its overhang of layout pixels.
    void FindSpanningControls() {
        for (std::size_t i = 0; i < count_; ++i) {
            const ControlSpec& stored = window_.Controls[i];
            if (!stored.SpansParent)
                continue;
            const std::size_t p = ParentOf(i);
            const Rect& at = design_[i];
            const int storedClient = p == count_ ? window_.ClientWidth
                                                 : window_.Controls[p].Bounds.Width - 2 * inset_[p];
            spans_[i] = true;
            overhang_[i] = stored.Bounds.Right() - storedClient;
            SetWidth(i, designClient_[p] - at.Left + overhang_[i]);
            design_[i].Width = result_.Anchors[i].Width;
            if (IsContainer(stored))
                designClient_[i] = client_[i] = design_[i].Width - 2 * inset_[i];
        }
    }

    // The narrowest room the layout leaves between a container's edges and what it holds.
    void FindMargins() {
        for (std::size_t c = 0; c <= count_; ++c)
            margin_[c] = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < count_; ++i) {
            if (spans_[i])
                continue;
            const std::size_t p = ParentOf(i);
            const Rect& at = design_[i];
            margin_[p] = std::min({margin_[p], at.Left, designClient_[p] - at.Right()});
        }
        for (int& margin : margin_)
            margin = margin == std::numeric_limits<int>::max() ? 0 : std::max(0, margin);
    }

    void SizeLabels() {
        for (std::size_t i = 0; i < count_; ++i)
            if (IsLabel(window_.Controls[i]))
                result_.Bounds[i] = AutoSizedLabel(result_.Anchors[i], extent_[i].Width,
                                                   extent_[i].Height, window_.Controls[i].Anchor);
    }

    // Where a caption of a column would reach into its container's margin, every caption of
    // the container moves right, and every value beside them, by as much.
    void MoveCaptionColumns(std::size_t c) {
        int leftmost = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < count_; ++i)
            if (ParentOf(i) == c && window_.Controls[i].Column == CaptionColumn::Caption)
                leftmost = std::min(leftmost, result_.Bounds[i].Left);
        if (leftmost == std::numeric_limits<int>::max() || leftmost >= margin_[c])
            return;
        for (std::size_t i = 0; i < count_; ++i)
            if (ParentOf(i) == c && window_.Controls[i].Column != CaptionColumn::None)
                Move(i, margin_[c] - leftmost);
    }

    // The client width a container needs for what it holds, its children's needs known.
    int RequiredClientWidth(std::size_t c, const std::vector<int>& required) const {
        int needed = client_[c];
        for (std::size_t i = 0; i < count_; ++i) {
            if (ParentOf(i) != c)
                continue;
            const ControlSpec& control = window_.Controls[i];
            const Rect& shown = result_.Bounds[i];
            const int outer = IsContainer(control)
                                  ? std::max(shown.Width, required[i] + 2 * inset_[i])
                                  : shown.Width;
            if (spans_[i])
                needed = std::max(needed, shown.Left + outer - overhang_[i]);
            else if (IsLabel(control) && control.Anchor == AutoSizeAnchor::Center)
                needed = std::max(needed, shown.Width + 2 * margin_[c]);
            else if (IsLabel(control))
                needed = std::max(needed, shown.Right() + margin_[c]);
            else
                needed = std::max(needed, shown.Left + outer +
                                              std::max(0, designClient_[c] - design_[i].Right()));
        }
        return needed;
    }

    // Gives container c the client width `width`, and what it holds its share: spanning
    // controls grow along, centred ones stay centred, containers take what they need.
    void Widen(std::size_t c, int width, const std::vector<int>& required) {
        client_[c] = width;
        if (c < count_)
            SetWidth(c, width + 2 * inset_[c]);
        for (std::size_t i = 0; i < count_; ++i) {
            if (ParentOf(i) != c)
                continue;
            const ControlSpec& control = window_.Controls[i];
            const int left = result_.Anchors[i].Left;
            if (IsContainer(control)) {
                const int inner =
                    spans_[i] ? width - left + overhang_[i] - 2 * inset_[i] : client_[i];
                Widen(i, std::max(inner, required[i]), required);
            } else if (spans_[i]) {
                SetWidth(i, width - left + overhang_[i]);
            }
        }
    }

    // A control that ends with a container beside it goes on ending there, as far off its
    // right edge as in the layout, when the container grows.
    void KeepInStepWithContainers() {
        for (std::size_t i = 0; i < count_; ++i) {
            const ControlSpec& control = window_.Controls[i];
            if (control.EndsWith.empty())
                continue;
            const std::size_t c = IndexOf(control.EndsWith);
            if (result_.Bounds[c].Right() <= design_[c].Right())
                continue;
            const int offset = design_[i].Right() - design_[c].Right();
            SetWidth(i, result_.Bounds[c].Right() + offset - result_.Bounds[i].Left);
        }
    }

    // A centred control, or a label anchored at its centre, is centred again in the parent's
    // final width, off centre by what it was off in the layout.
    void Centre() {
        for (std::size_t i = 0; i < count_; ++i) {
            const ControlSpec& stored = window_.Controls[i];
            const std::size_t p = ParentOf(i);
            const int storedClient = p == count_ ? window_.ClientWidth
                                                 : window_.Controls[p].Bounds.Width - 2 * inset_[p];
            const int offCentre = 2 * stored.Bounds.Left + stored.Bounds.Width - storedClient;
            if ((!stored.Centred && stored.Anchor != AutoSizeAnchor::Center) || spans_[i])
                continue;
            Rect& anchor = result_.Anchors[i];
            Rect& shown = result_.Bounds[i];
            anchor.Left = std::max(0, (client_[p] - anchor.Width + offCentre) / 2);
            shown.Left = std::max(0, (client_[p] - shown.Width + offCentre) / 2);
        }
    }

    void Move(std::size_t i, int dx) {
        result_.Anchors[i].Left += dx;
        result_.Bounds[i].Left += dx;
    }

    void SetWidth(std::size_t i, int width) {
        result_.Anchors[i].Width = width;
        result_.Bounds[i].Width = width;
    }

    const WindowSpec& window_;
    std::size_t count_;
    std::vector<int> parent_;
    std::vector<int> inset_;
    std::vector<TextExtent> extent_;
    std::vector<Rect> design_;      // the stored rectangles, scaled: where nothing moved
    std::vector<int> designClient_; // client widths as scaled, before anything grows
    std::vector<int> client_;
    std::vector<int> margin_;
    std::vector<bool> spans_;
    std::vector<int> overhang_; // layout pixels past the parent's right edge
    ScaledWindow result_;
};

} // namespace

const Rect& ScaledWindow::BoundsOf(const WindowSpec& window, std::string_view name) const {
    for (std::size_t i = 0; i < window.Controls.size() && i < Bounds.size(); ++i)
        if (window.Controls[i].Name == name)
            return Bounds[i];
    throw std::invalid_argument("no such control");
}

ScaledWindow ScaleWindow(const WindowSpec& window, int textHeight,
                         std::span<const TextExtent> extents, std::span<const int> clientInset) {
    return Layout(window, textHeight, extents, clientInset).Run();
}

int GlyphSide(int dotsPerInch) {
    return (DesignGlyphSide * dotsPerInch + DesignDotsPerInch / 2) / DesignDotsPerInch;
}

ImageFile ImageFor(int designWidth, int designHeight, int shownWidth, int shownHeight) {
    return shownWidth <= designWidth && shownHeight <= designHeight ? ImageFile::OneX
                                                                    : ImageFile::TwoX;
}

} // namespace vendaro::app
