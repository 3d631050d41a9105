#pragma once
// A control of the scene as QML sees it: C++ owns the state, this wrapper
// pushes every change into QML through its properties and sends taps back.
#include <QObject>
#include <QColor>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include "platform/Control.h"
#include "platform/RecyclingList.h"

class NodeRegistry;

class ControlNode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls come from the game scene")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(double x READ x NOTIFY changed)
    Q_PROPERTY(double y READ y NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString richText READ richText NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(bool interactive READ interactive NOTIFY changed)
    Q_PROPERTY(double value READ value NOTIFY changed)
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    Q_PROPERTY(QStringList options READ options NOTIFY changed)
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString sprite READ sprite NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(bool emitting READ emitting NOTIFY changed)
    Q_PROPERTY(QVariantList childNodes READ childNodes NOTIFY childrenChanged)
    Q_PROPERTY(int count READ count NOTIFY childrenChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY dataSetChanged)
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY changed)

public:
    ControlNode(Control& control, NodeRegistry& registry);
    ~ControlNode() override;

    QString name() const;
    QString kind() const;
    bool shown() const { return control_ != nullptr && control_->IsShown(); }
    double x() const { return control_ ? control_->AnchoredPosition().x : 0.0; }
    double y() const { return control_ ? control_->AnchoredPosition().y : 0.0; }
    QString text() const;
    QString richText() const;
    QColor color() const;
    bool interactive() const;
    double value() const;
    bool isOn() const;
    QStringList options() const;
    int selected() const;
    QString caption() const;
    QString sprite() const;
    QColor tint() const;
    bool emitting() const;
    QVariantList childNodes() const;
    int count() const { return control_ ? static_cast<int>(control_->Children().size()) : 0; }
    int itemCount() const;
    int focusIndex() const;

    Q_INVOKABLE void click();
    Q_INVOKABLE void setSliderValue(double value);
    Q_INVOKABLE void toggle(bool on);
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE void submit(const QString& text);
    Q_INVOKABLE ControlNode* child(const QString& path) const;
    Q_INVOKABLE ControlNode* acquireRow(int index);
    Q_INVOKABLE void releaseRow(ControlNode* row);

    Control* control() const { return control_; }
    Control* parentControl() const { return parent_; }
    // The control was destroyed by its parent: from now on every property reads empty.
    void Detach() { control_ = nullptr; }

signals:
    void changed();
    void childrenChanged();
    void dataSetChanged();

private:
    template <typename T>
    T* As() const { return dynamic_cast<T*>(control_); }

    Control* control_;
    Control* parent_;
    NodeRegistry& registry_;
    ObserverId changedId_ = 0;
    ObserverId childrenId_ = 0;
    ObserverId dataSetId_ = 0;
};

// One wrapper per control, made on first use and kept while the control lives.
class NodeRegistry {
public:
    explicit NodeRegistry(QString contentDir) : contentDir_(std::move(contentDir)) {}
    ~NodeRegistry();
    ControlNode* NodeFor(Control* control);
    void Forget(Control* control);
    // A control's children changed: wrappers of children it no longer holds
    // (and of their descendants) are detached before QML reads them again.
    void PruneChildrenOf(Control* parent);
    const QString& ContentDir() const { return contentDir_; }

private:
    QString contentDir_;
    std::map<Control*, ControlNode*> nodes_;
};

// The game's markup ("<color=#rrggbb>", "<sprite index=0>", line breaks) as Qt styled text.
QString ToStyledText(const std::string& text);
// What "<sprite index=0>" shows: the health heart, which the game's font lacks, so it comes from a fallback font.
inline constexpr char16_t kHeartCharacter = u'\u2665';
