#include <QTest>
class tst_ApplyLanguage : public QObject { Q_OBJECT };
QTEST_MAIN(tst_ApplyLanguage)
#include "tst_ApplyLanguage.moc"
