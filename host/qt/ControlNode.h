#pragma once
// A control of the scene as QML sees it: C++ owns the state, this wrapper
// pushes every change into QML through its properties and sends taps back.
#include <QColor>
#include <QObject>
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
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString kind READ kind CONSTANT FINAL)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(double x READ x NOTIFY xChanged FINAL)
    Q_PROPERTY(double y READ y NOTIFY yChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    Q_PROPERTY(QString richText READ richText NOTIFY richTextChanged FINAL)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool interactive READ interactive NOTIFY interactiveChanged FINAL)
    Q_PROPERTY(double value READ value NOTIFY valueChanged FINAL)
    Q_PROPERTY(bool isOn READ isOn NOTIFY isOnChanged FINAL)
    Q_PROPERTY(QStringList options READ options NOTIFY optionsChanged FINAL)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged FINAL)
    Q_PROPERTY(QString sprite READ sprite NOTIFY spriteChanged FINAL)
    Q_PROPERTY(QColor tint READ tint NOTIFY tintChanged FINAL)
    Q_PROPERTY(bool emitting READ emitting NOTIFY emittingChanged FINAL)
    Q_PROPERTY(bool placeholder READ placeholder NOTIFY placeholderChanged FINAL)
    Q_PROPERTY(QVariantList childNodes READ childNodes NOTIFY childrenChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY childrenChanged FINAL)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY dataSetChanged FINAL)
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY focusIndexChanged FINAL)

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
    bool placeholder() const;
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
    void shownChanged();
    void xChanged();
    void yChanged();
    void textChanged();
    void richTextChanged();
    void colorChanged();
    void interactiveChanged();
    void valueChanged();
    void isOnChanged();
    void optionsChanged();
    void selectedChanged();
    void captionChanged();
    void spriteChanged();
    void tintChanged();
    void emittingChanged();
    void placeholderChanged();
    void focusIndexChanged();
    void childrenChanged();
    void dataSetChanged();

private:
    // What QML last read of each property; a change of the control notifies only what differs.
    struct Pushed {
        bool shown{};
        double x{};
        double y{};
        QString text{};
        QColor color{};
        bool interactive{};
        double value{};
        bool isOn{};
        QStringList options{};
        int selected{};
        QString caption{};
        QString sprite{};
        QColor tint{};
        bool emitting{};
        bool placeholder{};
        int focusIndex{};
    };
    Pushed Read() const;
    void PushChanges();

    template <typename T>
    T* As() const { return dynamic_cast<T*>(control_); }

    Control* control_;
    Control* parent_;
    NodeRegistry& registry_;
    ObserverId changedId_ = 0;
    ObserverId childrenId_ = 0;
    ObserverId dataSetId_ = 0;
    Pushed pushed_;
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
