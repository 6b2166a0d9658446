/*
 * Drives Hyperlinks with a made-up pointer position and checks the label colours, the poll timer
 * and the list of records it keeps. init() builds fresh state and a shown Host for each test. The
 * cursor source reads pointer_ whenever it is called, so a test moves the mouse by assigning
 * pointer_. No test waits for tmrLink to fire: a tick is played by calling HyperLinkWork by hand.
 */
#include "controls/Hyperlinks.h"
#include "controls/OleColor.h"
#include "controls/Twips.h"
#include "platform/fakes/FakePlatform.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

constexpr quint32 kBlue = OleColor::kBlue;
constexpr quint32 kRed = OleColor::kRed;

// A host as the dialogs build one: a link label on the form, one in a
// frame, and the timer the mechanism starts.
class Host : public QWidget {
public:
    // At the fake's 15 twips a pixel, mail lands at (80, 20) and measures 100 x 16 pixels, the
    // size edges_data() counts on. The frame starts at (40, 100) and site at (20, 30) inside it,
    // so site stands at (60, 130) on the form.
    explicit Host(Hyperlinks& links) : links_(links) {
        resize(400, 300);
        move(50, 60);
        mail = new QLabel(QStringLiteral("mail@zorvat.example"), this);
        Twips::setLeft(mail, 1200);
        Twips::setTop(mail, 300);
        Twips::setWidth(mail, 1500);
        Twips::setHeight(mail, 240);
        frame = new QGroupBox(this);
        Twips::setLeft(frame, 600);
        Twips::setTop(frame, 1500);
        Twips::setWidth(frame, 4000);
        Twips::setHeight(frame, 1500);
        site = new QLabel(QStringLiteral("zorvat.example"), frame);
        Twips::setLeft(site, 300);
        Twips::setTop(site, 450);
        Twips::setWidth(site, 1005);
        Twips::setHeight(site, 240);
        tmrLink = new QTimer(this);
        tmrLink->setObjectName(QStringLiteral("tmrLink"));
        show();
    }

    // What each host does as it loads.
    void load() {
        // The poll comes first because it records the form. A label registered while no form is
        // recorded leaves the timer stopped, as registeringBeforeTheFirstPoll() shows.
        links_.HyperLinkWork(this);
        links_.CreateHyperlink(this, mail, kBlue, kRed);
        links_.CreateHyperlink(this, site, kBlue, kRed);
    }

    QLabel* mail = nullptr;
    QLabel* site = nullptr;
    QGroupBox* frame = nullptr;
    QTimer* tmrLink = nullptr;

private:
    // Refers to the test's own links_. init() assigns a new value to that member in place, so the
    // reference stays good.
    Hyperlinks& links_;
};

quint32 colourOf(const QLabel* label) {
    return OleColor::fromQColor(label->palette().color(QPalette::WindowText));
}

} // namespace

class tst_Hyperlinks : public QObject {
    Q_OBJECT

private:
    platform::FakePlatform fake_;
    Hyperlinks links_;
    // Declared after links_, so it is destroyed before the object its Host refers to.
    std::unique_ptr<Host> host_;
    QPoint pointer_;

    // The label's top-left corner on the screen, in pixels.
    static QPoint corner(const QLabel* label) { return label->mapToGlobal(QPoint(0, 0)); }

private Q_SLOTS:
    void init() {
        resetHyperlinksForTests();
        links_ = Hyperlinks();
        pointer_ = QPoint(0, 0);
        Hyperlinks::setCursorPosSource([this] { return pointer_; });
        host_ = std::make_unique<Host>(links_);
    }

    void cleanup() { host_.reset(); }

    void hoverColours() {
        host_->load();
        QCOMPARE(host_->tmrLink->interval(), Hyperlinks::kIntervalMs);
        QVERIFY(host_->tmrLink->isActive());

        links_.HyperLinkWork(host_.get());
        QCOMPARE(colourOf(host_->mail), kBlue);
        QCOMPARE(colourOf(host_->site), kBlue);

        // Five pixels inside mail only; site must keep its blue, which shows that the labels are
        // judged one by one.
        pointer_ = corner(host_->mail) + QPoint(5, 5);
        links_.HyperLinkWork(host_.get());
        QCOMPARE(colourOf(host_->mail), kRed);
        QCOMPARE(colourOf(host_->site), kBlue);

        pointer_ = QPoint(0, 0);
        links_.HyperLinkWork(host_.get());
        QCOMPARE(colourOf(host_->mail), kBlue);
        for (const QLabel* label : {host_->mail, host_->site})
            QVERIFY(label->font().underline());
    }

    void firstTickUnderThePointer() {
        // The pointer is already on the label when it is registered, so the next poll has to turn
        // it red with no earlier poll away from it.
        pointer_ = corner(host_->site);
        host_->load();
        links_.HyperLinkWork(host_.get());
        QCOMPARE(colourOf(host_->site), kRed);
        QVERIFY(host_->site->font().underline());
        QCOMPARE(colourOf(host_->mail), kBlue);
    }

    void edges_data() {
        // Offsets in pixels from the label's top-left corner; the label is
        // 100 x 16 pixels.
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("over");
        QTest::newRow("top-left corner") << QPoint(0, 0) << true;
        // The far edges still count as over: with a width of 100, offset 100 is over and 101 is
        // not, and downwards 16 is over and 17 is not.
        QTest::newRow("right edge") << QPoint(100, 8) << true;
        QTest::newRow("bottom edge") << QPoint(50, 16) << true;
        QTest::newRow("bottom-right corner") << QPoint(100, 16) << true;
        QTest::newRow("past the right edge") << QPoint(101, 8) << false;
        QTest::newRow("past the bottom edge") << QPoint(50, 17) << false;
        QTest::newRow("left of it") << QPoint(-1, 8) << false;
        QTest::newRow("above it") << QPoint(50, -1) << false;
    }

    void edges() {
        QFETCH(QPoint, offset);
        QFETCH(bool, over);
        // load() is not called here: IsMouseOver needs the form and the label but no record.
        pointer_ = corner(host_->mail) + offset;
        QCOMPARE(Hyperlinks::IsMouseOver(host_.get(), host_->mail), over);
    }

    void labelInAFrame() {
        // Its place counted from the form, not from the frame.
        pointer_ = host_->mapToGlobal(host_->site->pos()) + QPoint(2, 2);
        // site->pos() is (20, 30) within the frame. Read as a place on the form, plus (2, 2), it
        // gives (22, 32), well away from the label's real place at (60, 130).
        QVERIFY(!Hyperlinks::IsMouseOver(host_.get(), host_->site));
        pointer_ = corner(host_->site) + QPoint(2, 2);
        QVERIFY(Hyperlinks::IsMouseOver(host_.get(), host_->site));
    }

    void reopening() {
        host_->load();
        QCOMPARE(links_.HyperLinks().size(), 2);
        host_.reset(); // the window closes; its records stay until the next load

        host_ = std::make_unique<Host>(links_);
        QVERIFY(!host_->tmrLink->isActive());
        host_->load();
        // Two again and not four: loading the new window drops the records of the closed one.
        QCOMPARE(links_.HyperLinks().size(), 2);
        QCOMPARE(links_.LinkParentForm(), host_.get());
        QVERIFY(host_->tmrLink->isActive());
        pointer_ = corner(host_->mail);
        links_.HyperLinkWork(host_.get());
        QCOMPARE(colourOf(host_->mail), kRed);
    }

    void noLiveLabelStopsTheTimer() {
        host_->load();
        links_.HyperLinkWork(host_.get());
        auto other = std::make_unique<Host>(links_);
        // Started by hand, as this host is not loaded. The poll must stop the timer of the form it
        // is given, although the records belonged to another.
        other->tmrLink->start(Hyperlinks::kIntervalMs);
        host_.reset();
        // The records' window is gone: they are retired and never touched.
        links_.HyperLinkWork(other.get());
        QVERIFY(links_.HyperLinks().isEmpty());
        QVERIFY(!other->tmrLink->isActive());
    }

    void registeringBeforeTheFirstPoll() {
        links_.CreateHyperlink(host_.get(), host_->mail, kBlue, kRed);
        QCOMPARE(links_.HyperLinks().size(), 1);
        QVERIFY(!links_.HyperLinks().at(0).CurrentColor);
        // No form recorded yet: nothing starts the timer.
        QVERIFY(!host_->tmrLink->isActive());
    }
};

QTEST_MAIN(tst_Hyperlinks)
#include "tst_Hyperlinks.moc"
