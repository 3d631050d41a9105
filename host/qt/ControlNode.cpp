#include "host/qt/ControlNode.h"

#include <QRegularExpression>

#include "platform/TypewriterLabel.h"

namespace {
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor ToColor(Rgba c) { return QColor(c.r, c.g, c.b, c.a); }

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

QString ToStyledText(const std::string& text) {
    QString html = FromUtf8(text).toHtmlEscaped();
    static const QRegularExpression colorOpen(QStringLiteral("&lt;color=(#[0-9A-Fa-f]{6})&gt;"));
    static const QRegularExpression sprite(QStringLiteral("&lt;sprite index=(\\d+)&gt;"));
    html.replace(colorOpen, QStringLiteral("<font color=\"\\1\">"));
    html.replace(QStringLiteral("&lt;/color&gt;"), QStringLiteral("</font>"));
    for (const char* tag : {"b", "i"}) {
        html.replace(QStringLiteral("&lt;%1&gt;").arg(tag), QStringLiteral("<%1>").arg(tag));
        html.replace(QStringLiteral("&lt;/%1&gt;").arg(tag), QStringLiteral("</%1>").arg(tag));
    }
    html.replace(sprite, QStringLiteral("<font color=\"#ff5a5a\">&#x2665;</font>"));
    html.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
    return html;
}

ControlNode::ControlNode(Control& control, NodeRegistry& registry) : control_(control), registry_(registry) {
    changedId_ = control_.Changed().Add([this] { emit changed(); });
    childrenId_ = control_.ChildrenChanged().Add([this] { emit childrenChanged(); });
    if (auto* list = dynamic_cast<RecyclingList*>(&control_)) {
        dataSetId_ = list->DataSetChanged().Add([this] { emit dataSetChanged(); });
    }
}

ControlNode::~ControlNode() {
    control_.Changed().Remove(changedId_);
    control_.ChildrenChanged().Remove(childrenId_);
    if (auto* list = dynamic_cast<RecyclingList*>(&control_)) list->DataSetChanged().Remove(dataSetId_);
}

QString ControlNode::name() const { return FromUtf8(control_.Name()); }
QString ControlNode::kind() const { return QString::fromLatin1(KindName(control_.Kind())); }

QString ControlNode::text() const {
    if (auto* label = dynamic_cast<Label*>(&control_)) return FromUtf8(label->Text());
    if (auto* input = dynamic_cast<TextInput*>(&control_)) return FromUtf8(input->Text());
    return {};
}

QString ControlNode::richText() const {
    if (auto* label = dynamic_cast<Label*>(&control_)) return ToStyledText(label->Text());
    return {};
}

QColor ControlNode::color() const {
    if (auto* label = dynamic_cast<Label*>(&control_)) return ToColor(label->Color());
    return Qt::white;
}

bool ControlNode::interactive() const {
    if (auto* button = dynamic_cast<Button*>(&control_)) return button->IsInteractive();
    return true;
}

double ControlNode::value() const {
    if (auto* slider = dynamic_cast<Slider*>(&control_)) {
        const float range = slider->MaxValue() - slider->MinValue();
        return range > 0 ? (slider->Value() - slider->MinValue()) / range : 0.0;
    }
    return 0;
}

bool ControlNode::isOn() const {
    if (auto* toggle = dynamic_cast<Toggle*>(&control_)) return toggle->IsOn();
    return false;
}

QStringList ControlNode::options() const {
    QStringList list;
    if (auto* dropdown = dynamic_cast<Dropdown*>(&control_)) {
        for (const auto& option : dropdown->Options()) list << FromUtf8(option);
    }
    return list;
}

int ControlNode::selected() const {
    if (auto* dropdown = dynamic_cast<Dropdown*>(&control_)) return dropdown->Value();
    return 0;
}

QString ControlNode::caption() const {
    if (auto* dropdown = dynamic_cast<Dropdown*>(&control_)) return FromUtf8(dropdown->Caption());
    return {};
}

QString ControlNode::sprite() const {
    auto* picture = dynamic_cast<Picture*>(&control_);
    if (picture == nullptr || picture->Sprite().empty()) return {};
    // "Sprites/eq/sword_01" is content/pictures/eq/sword_01.svg.
    QString path = FromUtf8(picture->Sprite());
    path.replace(QStringLiteral("Sprites/"), QString());
    return QStringLiteral("file://") + registry_.ContentDir() + QStringLiteral("/pictures/") + path +
           QStringLiteral(".svg");
}

QColor ControlNode::tint() const {
    if (auto* picture = dynamic_cast<Picture*>(&control_)) return ToColor(picture->Tint());
    return Qt::white;
}

bool ControlNode::emitting() const {
    if (auto* particles = dynamic_cast<ParticleEmission*>(&control_)) return particles->IsEmitting();
    return false;
}

QVariantList ControlNode::childNodes() const {
    QVariantList list;
    for (const auto& child : control_.Children()) list << QVariant::fromValue(registry_.NodeFor(child.get()));
    return list;
}

int ControlNode::itemCount() const {
    if (auto* list = dynamic_cast<RecyclingList*>(&control_)) return list->ItemCount();
    return 0;
}

void ControlNode::click() {
    if (auto* button = dynamic_cast<Button*>(&control_)) button->Click();
}

void ControlNode::setSliderValue(double value) {
    if (auto* slider = dynamic_cast<Slider*>(&control_)) slider->SetValue(static_cast<float>(value));
}

void ControlNode::toggle(bool on) {
    if (auto* t = dynamic_cast<Toggle*>(&control_)) t->SetIsOn(on);
}

void ControlNode::pick(int index) {
    if (auto* dropdown = dynamic_cast<Dropdown*>(&control_)) dropdown->Pick(index);
}

void ControlNode::submit(const QString& text) {
    if (auto* input = dynamic_cast<TextInput*>(&control_)) input->Submit(text.toStdString());
}

ControlNode* ControlNode::child(const QString& path) const {
    return registry_.NodeFor(control_.Find(path.toStdString()));
}

ControlNode* ControlNode::acquireRow(int index) {
    auto* list = dynamic_cast<RecyclingList*>(&control_);
    return list == nullptr ? nullptr : registry_.NodeFor(list->AcquireRow(index));
}

void ControlNode::releaseRow(ControlNode* row) {
    auto* list = dynamic_cast<RecyclingList*>(&control_);
    if (list != nullptr && row != nullptr) list->ReleaseRow(&row->control());
}

NodeRegistry::~NodeRegistry() {
    for (auto& [control, node] : nodes_) delete node;
}

ControlNode* NodeRegistry::NodeFor(Control* control) {
    if (control == nullptr) return nullptr;
    auto it = nodes_.find(control);
    if (it != nodes_.end()) return it->second;
    auto* node = new ControlNode(*control, *this);
    QQmlEngine::setObjectOwnership(node, QQmlEngine::CppOwnership);
    nodes_[control] = node;
    return node;
}

void NodeRegistry::Forget(Control* control) {
    auto it = nodes_.find(control);
    if (it == nodes_.end()) return;
    delete it->second;
    nodes_.erase(it);
}
