/*
 * Wraps the game's controls as objects QML can bind to. NodeRegistry keeps one ControlNode per
 * control and creates it on first request; the node reads its control through As casts, so a
 * property that does not fit the kind gives a neutral value. Changes flow from the control's
 * Changed event through PushChanges, which emits signals only for values that differ from the last
 * snapshot, and input flows back through click, toggle, pick and the like. When a parent's
 * children change, the registry drops the wrappers of removed controls before QML is told.
 */
#include "host/qt/ControlNode.h"

#include <QRegularExpression>
#include <set>
#include <utility>

#include "items/ItemSlot.h"
#include "platform/TypewriterLabel.h"

namespace {
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor ToColor(Rgba c) { return QColor(c.r, c.g, c.b, c.a); }

// The switch has no default, so a compiler with enum warnings can report a new kind that was left
// out; at run time such a value ends as "panel".
const char* KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Panel: return "panel";
    case ControlKind::Button: return "button";
    case ControlKind::Label: return "label";
    case ControlKind::RichLabel: return "richLabel";
    case ControlKind::TypewriterLabel: return "typewriter";
    case ControlKind::Slider: return "slider";
    case ControlKind::Toggle: return "toggle";
    case ControlKind::Dropdown: return "dropdown";
    case ControlKind::TextInput: return "textInput";
    case ControlKind::Picture: return "picture";
    case ControlKind::Container: return "container";
    case ControlKind::RecyclingList: return "recyclingList";
    case ControlKind::ParticleEmission: return "particles";
    }
    return "panel";
}
}

// Everything is escaped first and only the known tags are turned back, so stray angle brackets in
// the text show as characters instead of being read as markup. This is why the replacements look
// for the escaped forms.
QString ToStyledText(const std::string& text) {
    QString html = FromUtf8(text).toHtmlEscaped();
    // Takes exactly six hex digits; a colour in another form stays in the text as written.
    static const QRegularExpression colorOpen(QStringLiteral("&lt;color=(#[0-9A-Fa-f]{6})&gt;"));
    static const QRegularExpression sprite(QStringLiteral("&lt;sprite index=(\\d+)&gt;"));
    html.replace(colorOpen, QStringLiteral("<font color=\"\\1\">"));
    html.replace(QStringLiteral("&lt;/color&gt;"), QStringLiteral("</font>"));
    for (const char* tag : {"b", "i"}) {
        html.replace(QStringLiteral("&lt;%1&gt;").arg(tag), QStringLiteral("<%1>").arg(tag));
        html.replace(QStringLiteral("&lt;/%1&gt;").arg(tag), QStringLiteral("</%1>").arg(tag));
    }
    // The index is matched but not used: each sprite becomes the same heart in a fixed colour.
    html.replace(sprite, QStringLiteral("<font color=\"#ff5a5a\">%1</font>").arg(QChar(kHeartCharacter)));
    html.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
    // Styled text folds every space, a no-break one too, unless it is an entity.
    html.replace(QChar(0x00A0), QStringLiteral("&nbsp;"));
    return html;
}

// Read uses control_ and registry_, so pushed_ has to be declared after both. This first snapshot
// is what the first PushChanges compares against.
ControlNode::ControlNode(Control& control, NodeRegistry& registry)
    : control_(&control), parent_(control.Parent()), registry_(registry), pushed_(Read()) {
    changedId_ = control.Changed().Add([this] { PushChanges(); });
    childrenId_ = control.ChildrenChanged().Add([this] {
        // Wrappers of removed children are dropped first, so handlers of the signal find the
        // registry already up to date.
        registry_.PruneChildrenOf(control_);
        emit childrenChanged();
    });
    if (auto* list = As<RecyclingList>()) {
        dataSetId_ = list->DataSetChanged().Add([this] { emit dataSetChanged(); });
    }
}

ControlNode::~ControlNode() {
    // With no control there is nothing to unsubscribe from; otherwise the handlers must be
    // removed, since they capture this.
    if (control_ == nullptr) return;
    control_->Changed().Remove(changedId_);
    control_->ChildrenChanged().Remove(childrenId_);
    if (auto* list = As<RecyclingList>()) list->DataSetChanged().Remove(dataSetId_);
}

ControlNode::Pushed ControlNode::Read() const {
    // The order must match the fields of Pushed, since the values are assigned by position.
    return {shown(),  x(),        y(),       text(),    color(),    interactive(), value(), isOn(),
            options(), selected(), caption(), sprite(), tint(), emitting(), placeholder(), focusIndex()};
}

void ControlNode::PushChanges() {
    const Pushed now = Read();
    // The snapshot is replaced before signals go out, so if a handler changes the control again,
    // the nested call compares against the new state and not the old one.
    const Pushed before = std::exchange(pushed_, now);
    if (now.shown != before.shown) emit shownChanged();
    if (now.x != before.x) emit xChanged();
    if (now.y != before.y) emit yChanged();
    // The rich text is derived from the same string, so it needs no entry of its own in the
    // snapshot.
    if (now.text != before.text) {
        emit textChanged();
        emit richTextChanged();
    }
    if (now.color != before.color) emit colorChanged();
    if (now.interactive != before.interactive) emit interactiveChanged();
    if (now.value != before.value) emit valueChanged();
    if (now.isOn != before.isOn) emit isOnChanged();
    if (now.options != before.options) emit optionsChanged();
    if (now.selected != before.selected) emit selectedChanged();
    if (now.caption != before.caption) emit captionChanged();
    if (now.sprite != before.sprite) emit spriteChanged();
    if (now.tint != before.tint) emit tintChanged();
    if (now.emitting != before.emitting) emit emittingChanged();
    if (now.placeholder != before.placeholder) emit placeholderChanged();
    if (now.focusIndex != before.focusIndex) emit focusIndexChanged();
}

QString ControlNode::name() const { return control_ ? FromUtf8(control_->Name()) : QString(); }
QString ControlNode::kind() const { return control_ ? QString::fromLatin1(KindName(control_->Kind())) : QString(); }

QString ControlNode::text() const {
    if (auto* label = As<Label>()) return FromUtf8(label->Text());
    if (auto* input = As<TextInput>()) return FromUtf8(input->Text());
    return {};
}

QString ControlNode::richText() const {
    if (auto* label = As<Label>()) return ToStyledText(label->Text());
    return {};
}

QColor ControlNode::color() const {
    if (auto* label = As<Label>()) return ToColor(label->Color());
    return Qt::white;
}

bool ControlNode::interactive() const {
    if (auto* button = As<Button>()) return button->IsInteractive();
    return true;
}

double ControlNode::value() const {
    if (auto* slider = As<Slider>()) {
        const float range = slider->MaxValue() - slider->MinValue();
        // Gives the position as a share of the range: 15 between 10 and 20 is 0.5. An empty range
        // gives 0 instead of dividing by zero.
        return range > 0 ? (slider->Value() - slider->MinValue()) / range : 0.0;
    }
    return 0;
}

bool ControlNode::isOn() const {
    if (auto* toggle = As<Toggle>()) return toggle->IsOn();
    return false;
}

QStringList ControlNode::options() const {
    QStringList list;
    if (auto* dropdown = As<Dropdown>()) {
        for (const auto& option : dropdown->Options()) list << FromUtf8(option);
    }
    return list;
}

int ControlNode::selected() const {
    if (auto* dropdown = As<Dropdown>()) return dropdown->Value();
    return 0;
}

QString ControlNode::caption() const {
    if (auto* dropdown = As<Dropdown>()) return FromUtf8(dropdown->Caption());
    return {};
}

QString ControlNode::sprite() const {
    auto* picture = As<Picture>();
    if (picture == nullptr || picture->Sprite().empty()) return {};
    // "Sprites/eq/sword_01" is content/pictures/eq/sword_01.svg.
    QString path = FromUtf8(picture->Sprite());
    path.replace(QStringLiteral("Sprites/"), QString());
    return QStringLiteral("file://") + registry_.ContentDir() + QStringLiteral("/pictures/") + path +
           QStringLiteral(".svg");
}

QColor ControlNode::tint() const {
    if (auto* picture = As<Picture>()) return ToColor(picture->Tint());
    return Qt::white;
}

bool ControlNode::placeholder() const {
    if (auto* slot = As<ItemSlot>()) return slot->IsPlaceholder();
    return false;
}

bool ControlNode::emitting() const {
    if (auto* particles = As<ParticleEmission>()) return particles->IsEmitting();
    return false;
}

QVariantList ControlNode::childNodes() const {
    QVariantList list;
    if (control_ == nullptr) return list;
    for (const auto& child : control_->Children()) list << QVariant::fromValue(registry_.NodeFor(child.get()));
    return list;
}

int ControlNode::itemCount() const {
    if (auto* list = As<RecyclingList>()) return list->ItemCount();
    return 0;
}

int ControlNode::focusIndex() const {
    if (auto* list = As<RecyclingList>()) return list->FocusIndex();
    return 0;
}

// Like the other input methods, this does nothing on a control of a different kind.
void ControlNode::click() {
    if (auto* button = As<Button>()) button->Click();
}

void ControlNode::setSliderValue(double value) {
    if (auto* slider = As<Slider>()) slider->SetValue(static_cast<float>(value));
}

void ControlNode::toggle(bool on) {
    if (auto* t = As<Toggle>()) t->SetIsOn(on);
}

void ControlNode::pick(int index) {
    if (auto* dropdown = As<Dropdown>()) dropdown->Pick(index);
}

void ControlNode::submit(const QString& text) {
    if (auto* input = As<TextInput>()) input->Submit(text.toStdString());
}

ControlNode* ControlNode::child(const QString& path) const {
    if (control_ == nullptr) return nullptr;
    Control* found = control_->Find(path.toStdString());
    // A wrong path in a screen's QML would otherwise draw nothing without a word.
    if (found == nullptr) qWarning("No control \"%s\" under \"%s\"", qPrintable(path), control_->Path().c_str());
    return registry_.NodeFor(found);
}

// The list supplies the control, and the registry returns the node that control already has, or
// makes one.
ControlNode* ControlNode::acquireRow(int index) {
    auto* list = As<RecyclingList>();
    return list == nullptr ? nullptr : registry_.NodeFor(list->AcquireRow(index));
}

void ControlNode::releaseRow(ControlNode* row) {
    auto* list = As<RecyclingList>();
    if (list != nullptr && row != nullptr) list->ReleaseRow(row->control());
}

NodeRegistry::~NodeRegistry() {
    // Each node's destructor unsubscribes from its control, so controls still attached to a node
    // must be alive here.
    for (auto& [control, node] : nodes_) delete node;
}

ControlNode* NodeRegistry::NodeFor(Control* control) {
    if (control == nullptr) return nullptr;
    auto it = nodes_.find(control);
    if (it != nodes_.end()) return it->second;
    auto* node = new ControlNode(*control, *this);
    // Without this the QML engine could take ownership of a parentless object returned from an
    // invokable method and garbage-collect it while nodes_ still points to it.
    QQmlEngine::setObjectOwnership(node, QQmlEngine::CppOwnership);
    nodes_[control] = node;
    return node;
}

void NodeRegistry::PruneChildrenOf(Control* parent) {
    std::set<const Control*> alive;
    for (const auto& child : parent->Children()) alive.insert(child.get());
    std::set<Control*> gone;
    for (auto& [control, node] : nodes_) {
        if (node->parentControl() == parent && !alive.contains(control)) gone.insert(control);
    }
    // Descendants of a removed child went with it; only their addresses are compared.
    for (bool grew = !gone.empty(); grew;) {
        // Passes repeat until one adds nothing, because the order of the map says nothing about
        // depth. With A removed, B under A and C under B, a pass that visits C before B adds only
        // B, and the next one adds C.
        grew = false;
        for (auto& [control, node] : nodes_) {
            if (gone.contains(control) || !gone.contains(node->parentControl())) continue;
            gone.insert(control);
            grew = true;
        }
    }
    for (Control* control : gone) {
        auto it = nodes_.find(control);
        // Detaching comes before the deferred delete, because the node's destructor unsubscribes
        // from the control it still points to, and that control may be gone by then.
        it->second->Detach();
        // QML may still hold the wrapper until its delegates go; it reads empty until then.
        it->second->deleteLater();
        nodes_.erase(it);
    }
}

// Deletes at once, unlike PruneChildrenOf, and the destructor unsubscribes from an attached
// control, so call it while the control is alive and nothing in QML still uses the node. An
// unknown control is ignored.
void NodeRegistry::Forget(Control* control) {
    auto it = nodes_.find(control);
    if (it == nodes_.end()) return;
    delete it->second;
    nodes_.erase(it);
}
