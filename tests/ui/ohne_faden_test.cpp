// SPDX-License-Identifier: GPL-3.0-or-later
// Where the process may start no thread (the program run through tests/ui/ohne_faden.sh, at a process
// limit of one), the program says so in one German line and ends with status 1 at once, before Qt starts:
// nothing else on standard error, no hang, no abort. On the offscreen platform it would otherwise go on
// to open its windows, with no thread for the pictures' worker or for Qt's own.

#include <QProcess>
#include <QTest>
#include <csignal>
#include <unistd.h>

namespace {

// Only a guard; the program is done within a fraction of a second.
constexpr int frist = 30000;

} // namespace

class OhneFadenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void meldetUndEndet() {
        QProcess lauf;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        lauf.setProcessEnvironment(umgebung);
        // A group of its own, so that a program that hangs goes with the script that waits for it.
        lauf.setChildProcessModifier([] { setpgid(0, 0); });
        lauf.start(QStringLiteral("/bin/sh"),
                   {QStringLiteral(KONZERTINA_OHNE_FADEN), QStringLiteral(KONZERTINA_PROGRAMM)});
        QVERIFY2(lauf.waitForStarted(), qPrintable(lauf.errorString()));
        const bool beendet = lauf.waitForFinished(frist);
        if (!beendet) {
            kill(-static_cast<pid_t>(lauf.processId()), SIGKILL);
            lauf.waitForFinished();
        }
        const QByteArray fehler = lauf.readAllStandardError();
        const QByteArray lief = "the program still ran: " + fehler;
        QVERIFY2(beendet, lief.constData());
        QCOMPARE(lauf.exitStatus(), QProcess::NormalExit);
        QCOMPARE(fehler, QByteArray("konzertina: Das Programm kann keinen Faden starten (zu viele Prozesse?) "
                                    "und beendet sich.\n"));
        QCOMPARE(lauf.exitCode(), 1);
        QVERIFY(lauf.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(OhneFadenTest)
#include "ohne_faden_test.moc"
