#include <QtTest>

#include "ui/help.h"
#include "ui/help/help_viewer.h"

class HelpViewerTest : public QObject {
    Q_OBJECT
  private slots:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
