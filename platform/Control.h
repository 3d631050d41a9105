#pragma once
// The user-interface controls: plain objects that hold their state and tell
// observers when it changes. The game changes them on the main thread; a host
// draws them (Qt) or reads them back (headless tests) and forwards taps.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

enum class ControlKind {
    Panel, Button, Label, RichLabel, TypewriterLabel, Slider, Toggle, Dropdown, TextInput,
    Picture, Container, RecyclingList, ParticleEmission
};

using ObserverId = std::uint64_t;

// A list of callbacks that survives callbacks removing themselves or others.
template <typename... Args>
class Listeners {
public:
    ObserverId Add(std::function<void(Args...)> callback) {
        ObserverId id = nextId_++;
        callbacks_[id] = std::move(callback);
        return id;
    }
    void Remove(ObserverId id) { callbacks_.erase(id); }
    void Clear() { callbacks_.clear(); }
    std::size_t Count() const { return callbacks_.size(); }
    void Invoke(Args... args) {
        std::vector<std::function<void(Args...)>> snapshot;
        snapshot.reserve(callbacks_.size());
        for (auto& [id, callback] : callbacks_) snapshot.push_back(callback);
        for (auto& callback : snapshot) callback(args...);
    }

private:
    ObserverId nextId_ = 1;
    std::map<ObserverId, std::function<void(Args...)>> callbacks_;
};

class Control {
public:
    Control(std::string name, ControlKind kind);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    ControlKind Kind() const { return kind_; }
    Control* Parent() const { return parent_; }
    std::string Path() const;

    template <typename T, typename... A>
    T& Make(A&&... args) {
        auto child = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *child;
        AddChild(std::move(child));
        return ref;
    }
    Control& AddChild(std::unique_ptr<Control> child);
    void RemoveChildren();
    const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }
    // Finds a descendant by a path of names separated by "/".
    Control* Find(std::string_view path) const;
    template <typename T>
    T* FindAs(std::string_view path) const { return dynamic_cast<T*>(Find(path)); }

    bool IsShown() const { return shown_; }
    void SetShown(bool shown);
    // Shown, and inside shown parents.
    bool IsOpen() const;

    Vec2 AnchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vec2 position);

    // Any change of this control's own state.
    Listeners<>& Changed() { return changed_; }
    // Children added or removed.
    Listeners<>& ChildrenChanged() { return childrenChanged_; }
    // A tap that a button at or below this control took, before the button's own action.
    Listeners<>& ButtonTaps() { return buttonTaps_; }

protected:
    void NotifyChanged() { changed_.Invoke(); }

private:
    std::string name_;
    ControlKind kind_;
    Control* parent_ = nullptr;
    std::vector<std::unique_ptr<Control>> children_;
    bool shown_ = true;
    Vec2 position_;
    Listeners<> changed_;
    Listeners<> childrenChanged_;
    Listeners<> buttonTaps_;
};

class Panel : public Control {
public:
    explicit Panel(std::string name) : Control(std::move(name), ControlKind::Panel) {}
};

class Label : public Control {
public:
    explicit Label(std::string name, ControlKind kind = ControlKind::Label) : Control(std::move(name), kind) {}
    const std::string& Text() const { return text_; }
    virtual void SetText(const std::string& text);
    Rgba Color() const { return color_; }
    void SetColor(Rgba color);

private:
    std::string text_;
    Rgba color_;
};

// A label whose text may carry inline markup and "<sprite index=N>" icon tags.
class RichLabel : public Label {
public:
    explicit RichLabel(std::string name) : Label(std::move(name), ControlKind::RichLabel) {}
};

class Button : public Control {
public:
    explicit Button(std::string name) : Control(std::move(name), ControlKind::Button) {}
    bool IsInteractive() const { return interactive_; }
    void SetInteractive(bool interactive);
    ObserverId AddListener(std::function<void()> action) { return clicked_.Add(std::move(action)); }
    void RemoveAllListeners() { clicked_.Clear(); }
    std::size_t ListenerCount() const { return clicked_.Count(); }
    // A tap: does nothing unless the button is open and interactive.
    void Click();

private:
    bool interactive_ = true;
    Listeners<> clicked_;
};

class Slider : public Control {
public:
    explicit Slider(std::string name) : Control(std::move(name), ControlKind::Slider) {}
    float Value() const { return value_; }
    void SetValue(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float minValue, float maxValue);

private:
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

class Toggle : public Control {
public:
    explicit Toggle(std::string name) : Control(std::move(name), ControlKind::Toggle) {}
    bool IsOn() const { return on_; }
    // The player's change: notifies the value listeners.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Listeners<bool>& ValueChanged() { return valueChanged_; }

private:
    bool on_ = false;
    Listeners<bool> valueChanged_;
};

class Dropdown : public Control {
public:
    explicit Dropdown(std::string name) : Control(std::move(name), ControlKind::Dropdown) {}
    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetValueWithoutNotify(int index);
    // The player picks an entry: the caption shows its label, then listeners run.
    void Pick(int index);
    Listeners<int>& ValueChanged() { return valueChanged_; }

private:
    std::vector<std::string> options_;
    int value_ = 0;
    std::string caption_;
    Listeners<int> valueChanged_;
};

class TextInput : public Control {
public:
    explicit TextInput(std::string name) : Control(std::move(name), ControlKind::TextInput) {}
    const std::string& Text() const { return text_; }
    void SetTextWithoutNotify(const std::string& text);
    // The player finished typing.
    void Submit(const std::string& text);
    Listeners<const std::string&>& EndEdit() { return endEdit_; }

private:
    std::string text_;
    Listeners<const std::string&> endEdit_;
};

class Picture : public Control {
public:
    explicit Picture(std::string name) : Control(std::move(name), ControlKind::Picture) {}
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(const std::string& resourcePath);
    Rgba Tint() const { return tint_; }
    void SetTint(Rgba tint);

private:
    std::string sprite_;
    Rgba tint_;
};

// Holds copies of a template made on request (grids of slots).
class Container : public Control {
public:
    using Factory = std::function<std::unique_ptr<Control>(const std::string& name)>;
    Container(std::string name, Factory makeCopy)
        : Control(std::move(name), ControlKind::Container), makeCopy_(std::move(makeCopy)) {}
    Control& Instantiate();
    std::size_t Count() const { return Children().size(); }
    Control& At(std::size_t index) const { return *Children()[index]; }

private:
    Factory makeCopy_;
    std::uint64_t madeCount_ = 0;
};

class ParticleEmission : public Control {
public:
    explicit ParticleEmission(std::string name) : Control(std::move(name), ControlKind::ParticleEmission) {}
    bool IsEmitting() const { return emitting_; }
    void SetEmitting(bool emitting);

private:
    bool emitting_ = false;
};
