// The seam between the scene's controls and QML: a change notifies only the
// properties it changed, and a wrong control path says so.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "host/qt/ControlNode.h"

// Watches a label's node with signal spies while the label changes, then looks up children by a
// wrong and a right name. The nodes come from a registry that is handed the scene's own controls.
class ControlNodeTest : public QObject {
    Q_OBJECT

    Panel screen_{"Screen"};
    // Made by screen_, so it must be declared after it: members are initialised in order of
    // declaration.
    Label& label_ = screen_.Make<Label>("label");
    NodeRegistry registry_{QString()};

private slots:
    void aNewTextNotifiesTheTextAlone() {
        ControlNode* node = registry_.NodeFor(&label_);
        QSignalSpy text(node, &ControlNode::textChanged);
        QSignalSpy shown(node, &ControlNode::shownChanged);
        label_.SetText("Gold: 5");
        // Setting the same text again must stay silent, so two calls give one signal.
        label_.SetText("Gold: 5");
        QCOMPARE(text.count(), 1);
        QCOMPARE(shown.count(), 0);
        label_.SetShown(!label_.IsShown());
        QCOMPARE(text.count(), 1);
        QCOMPARE(shown.count(), 1);
    }

    void aWrongPathWarnsAndGivesNoNode() {
        ControlNode* node = registry_.NodeFor(&screen_);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No control \"lable\" under \"Screen\""));
        QVERIFY(node->child(QStringLiteral("lable")) == nullptr);
        QVERIFY(node->child(QStringLiteral("label")) != nullptr);
    }
};

QTEST_APPLESS_MAIN(ControlNodeTest)
#include "control_node_test.moc"
