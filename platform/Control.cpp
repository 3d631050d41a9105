/*
 * Keeps a tree of controls in which parents own their children and state changes are announced to
 * observers. Most setters return early when nothing changes, which spares observers needless work;
 * new state is stored before the announcement, so a callback reads current values. Player actions
 * such as Click, Pick and Submit also run the control's own action listeners, after the general
 * notification.
 */
#include "platform/Control.h"

#include <algorithm>

Control::Control(std::string name, ControlKind kind) : name_(std::move(name)), kind_(kind) {}

std::string Control::Path() const {
    // The root's name is left out, so Find called on the root accepts the path of any control
    // below it. Only the root itself returns its own name.
    if (parent_ == nullptr || parent_->parent_ == nullptr) return name_;
    return parent_->Path() + "/" + name_;
}

Control& Control::AddChild(std::unique_ptr<Control> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    childrenChanged_.Invoke();
    return *children_.back();
}

void Control::RemoveChildren() {
    if (children_.empty()) return;
    // Destroys the whole subtree, so pointers and references to controls in it end here.
    children_.clear();
    childrenChanged_.Invoke();
}

// Goes down one name at a time; among siblings with equal names the first added wins. An empty
// path gives this control, and a missing step gives null.
Control* Control::Find(std::string_view path) const {
    const Control* node = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Control* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Control*>(node);
}

void Control::SetShown(bool shown) {
    if (shown_ == shown) return;
    shown_ = shown;
    NotifyChanged();
}

bool Control::IsOpen() const {
    for (const Control* node = this; node != nullptr; node = node->parent_) {
        if (!node->shown_) return false;
    }
    return true;
}

void Control::SetAnchoredPosition(Vec2 position) {
    if (position_ == position) return;
    position_ = position;
    NotifyChanged();
}

void Label::SetText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    NotifyChanged();
}

void Label::SetColor(Rgba color) {
    if (color_ == color) return;
    color_ = color;
    NotifyChanged();
}

void Button::SetInteractive(bool interactive) {
    if (interactive_ == interactive) return;
    interactive_ = interactive;
    NotifyChanged();
}

void Button::Click() {
    // Tested once, before any callback: a tap observer that then hides or disables the button does
    // not stop its action.
    if (!interactive_ || !IsOpen()) return;
    // Tap observers run from the button up to the root, all ahead of the button's own listeners.
    for (Control* control = this; control != nullptr; control = control->Parent()) control->ButtonTaps().Invoke();
    clicked_.Invoke();
}

void Slider::SetValue(float value) {
    // Clamping comes before the comparison, so asking for 5 on a 0 to 1 slider already at 1
    // notifies nobody. The range must have min no greater than max.
    value = std::clamp(value, min_, max_);
    if (value_ == value) return;
    value_ = value;
    NotifyChanged();
}

void Slider::SetRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    // The value follows the range: 8 becomes 5 when the range shrinks to 0 to 5.
    value_ = std::clamp(value_, min_, max_);
    NotifyChanged();
}

void Toggle::SetIsOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    NotifyChanged();
    valueChanged_.Invoke(on);
}

// For showing a stored setting: Changed observers still run, but value listeners do not take it
// for the player's choice.
void Toggle::SetIsOnWithoutNotify(bool on) {
    if (on_ == on) return;
    on_ = on;
    NotifyChanged();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The selected index and the caption stay as they were; they have setters of their own.
    options_ = std::move(options);
    NotifyChanged();
}

void Dropdown::SetCaption(const std::string& caption) {
    caption_ = caption;
    NotifyChanged();
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = index;
    NotifyChanged();
}

void Dropdown::Pick(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size())) return;
    // Picking the entry already selected still runs the listeners, unlike setting a toggle to its
    // present state.
    value_ = index;
    caption_ = options_[static_cast<std::size_t>(index)];
    NotifyChanged();
    valueChanged_.Invoke(index);
}

void TextInput::SetTextWithoutNotify(const std::string& text) {
    text_ = text;
    NotifyChanged();
}

void TextInput::Submit(const std::string& text) {
    text_ = text;
    NotifyChanged();
    endEdit_.Invoke(text_);
}

void Picture::SetSprite(const std::string& resourcePath) {
    if (sprite_ == resourcePath) return;
    sprite_ = resourcePath;
    NotifyChanged();
}

void Picture::SetTint(Rgba tint) {
    if (tint_ == tint) return;
    tint_ = tint;
    NotifyChanged();
}

Control& Container::Instantiate() {
    // The counter never goes back, so names stay distinct after RemoveChildren: after slot_0 and
    // slot_1 the next copy is slot_2.
    return AddChild(makeCopy_(Name() + "_" + std::to_string(madeCount_++)));
}

void ParticleEmission::SetEmitting(bool emitting) {
    if (emitting_ == emitting) return;
    emitting_ = emitting;
    NotifyChanged();
}
